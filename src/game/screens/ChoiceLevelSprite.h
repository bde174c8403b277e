// The fourteen cards of the current chapter in two rows, and the start of the level that is tapped.
// It is laid out in pixels of the asset set, with the origin on the middle card of the top row.
#pragma once

#include <vector>

#include "display/DisplaySprite.h"
#include "game/screens/StoryVideo.h"

namespace tindravel {

class LevelIcon;

class ChoiceLevelSprite : public DisplaySprite {
public:
    /// Between the middles of neighbouring cards, in design pixels.
    static constexpr Vec2 PITCH{140, 160};

    ChoiceLevelSprite();

    /// Refreshes the cards and drops them in one by one. They take taps once the last has landed.
    void animations();
    /// Leaves the cards where they are, deaf to taps.
    void halt();

private:
    void onPress(const TouchEvent& event);
    void selectLevel(int levelInChapter);

    std::vector<LevelIcon*> _vectorButton;
    bool _active = false;
    StoryVideo _chapterVideo;
};

} // namespace tindravel
