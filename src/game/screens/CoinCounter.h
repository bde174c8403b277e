// A coin in the screen's top right corner, and left of it how many have been collected, as "17/42".
#pragma once

#include "display/DisplaySprite.h"
#include "display/TextLabel.h"

namespace tindravel {

class CoinCounter : public DisplaySprite {
public:
    CoinCounter();

    /// Chapters count from 1.
    void countChapter(int chapter);
    /// Out of the whole game's coins.
    void countOpenChapters();

private:
    void show(int coins, int chapters);

    TextLabel& _text;
};

} // namespace tindravel
