// What the stage shows, by the kind of its nodes.
#pragma once

#include <string>
#include <vector>

#include "display/Stage.h"
#include "display/TextLabel.h"

namespace tindravel {

template <class Node>
void collectVisible(DisplayNode& node, std::vector<Node*>& found) {
    if (!node.visible)
        return;
    if (auto* match = dynamic_cast<Node*>(&node))
        found.push_back(match);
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

} // namespace tindravel
