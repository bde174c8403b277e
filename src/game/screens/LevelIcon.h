// The card of one level of the current chapter: open with its number, or locked, and with the coins
// of the best run. It is laid out in pixels of the asset set and pivoted on its middle.
#pragma once

#include <array>

#include "display/TextLabel.h"
#include "ui/TouchButton.h"

namespace tindravel {

class LevelIcon : public TouchButton {
public:
    /// Levels count from 1 within the chapter.
    explicit LevelIcon(int level);

    bool isOpen() const;
    /// Brings the card in line with the saved game.
    void updateGraphics();

private:
    int _level;
    TextLabel _text;
    std::array<DisplayImage, 3> _coins;
};

} // namespace tindravel
