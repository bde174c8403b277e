// The picture beneath all menus, across which silhouettes of the characters drift one after another.
// They move by a fixed step each displayed frame.
#pragma once

#include <vector>

#include "display/DisplayImage.h"
#include "display/DisplaySprite.h"

namespace tindravel {

class BackgroundMenu : public DisplaySprite {
public:
    /// Starts with the silhouettes shown and moving.
    BackgroundMenu();

    /// Adds the background picture to `parent`, as wide as the screen.
    static DisplayImage& addBackdrop(DisplaySprite& parent);

    void showShadows();
    void hideShadows();
    // These leave the silhouettes' visibility alone.
    void playAnimations() { _moving = true; }
    void stopAnimations() { _moving = false; }

private:
    void step();
    void sendToStart(std::size_t turn);

    Vec2 _size; ///< Of the picture on screen.
    DisplaySprite _shadowLayer;
    /// In the order of their turns. The even ones form the upper chain, the odd ones the lower.
    std::vector<DisplayImage*> _shadows;
    std::size_t _leader = 0;
    bool _moving = true;
};

} // namespace tindravel
