// One chapter on the map: its place, and below it a porthole with its number. While the chapter is
// locked the place is grey and the porthole holds a padlock. Positions are pixels of the map's atlas.
#pragma once

#include "ui/TouchButton.h"

namespace tindravel {

class AtlasSheet;

class Location : public DisplaySprite {
public:
    /// Chapters count from 1. It stays open or locked as the saved game is now.
    Location(int chapter, const AtlasSheet& mapAtlas);

    /// The name of the chapter's place, in the map's atlas and in the UI atlas.
    static std::string_view pictureName(int chapter);

    int chapter() const { return _chapter; }
    bool chapAvailable() const { return _chapAvailable; }
    TouchButton& areaButton() { return _areaButton; }

private:
    int _chapter;
    bool _chapAvailable;
    TouchButton _areaButton;
};

} // namespace tindravel
