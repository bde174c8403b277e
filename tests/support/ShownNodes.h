// What the stage shows, by the kind of its nodes.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/Stage.h"
#include "display/TextLabel.h"
#include "ui/TouchButton.h"

namespace tindravel {

// Walks the tree depth first, a parent before its children. A hidden node ends the walk there, so
// children with their own `visible` set are left out with it.
template <class Node>
void collectVisible(DisplayNode& node, std::vector<Node*>& found) {
    if (!node.visible)
        return;
    // Matches classes derived from Node as well.
    if (auto* match = dynamic_cast<Node*>(&node))
        found.push_back(match);
    // A match does not end the descent, so a match nested inside another is found too.
    if (auto* sprite = dynamic_cast<DisplaySprite*>(&node))
        for (DisplayNode* child : sprite->children())
            collectVisible(*child, found);
}

/// Bottom to top.
template <class Node>
std::vector<Node*> shown() {
    std::vector<Node*> found;
    collectVisible(stage(), found);
    return found;
}

inline std::vector<std::string> texts() {
    std::vector<std::string> found;
    for (const TextLabel* label : shown<TextLabel>())
        found.push_back(label->text());
    return found;
}

// A button may touch the edge of the stage: on one 1280 wide, a right side of 1280 passes. The
// inner loop skips the button itself, which would intersect its own box.
inline void expectButtonsWholeAndApart() {
    const auto buttons = shown<TouchButton>();
    for (const TouchButton* button : buttons) {
        const Rect box = button->screenBounds();
        SCOPED_TRACE(button->name());
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= stage().stageWidth &&
                    box.bottom() <= stage().stageHeight);
        for (const TouchButton* other : buttons)
            EXPECT_TRUE(other == button || !other->screenBounds().intersects(box)) << other->name();
    }
}

} // namespace tindravel
