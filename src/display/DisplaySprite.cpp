/*
 * Keeps two lists: the children in drawing order, and the nodes it owns, which need not be
 * children at the moment. Drawing and measuring walk the children forwards, while hit testing
 * walks them backwards so that the topmost answers first. A child's parent pointer changes
 * together with its place in the list.
 */
#include "display/DisplaySprite.h"

#include <algorithm>
#include <stdexcept>

namespace tindravel {
namespace {

Rect unite(const Rect& a, const Rect& b) {
    return enclosing({{{a.x, a.y}, {a.right(), a.bottom()}, {b.x, b.y}, {b.right(), b.bottom()}}});
}

} // namespace

DisplaySprite::~DisplaySprite() {
    destroyChildren();
}

void DisplaySprite::onRetire() {
    destroyChildren();
    DisplayNode::onRetire();
}

void DisplaySprite::addChild(DisplayNode& child) {
    addChildAt(child, _children.size());
}

void DisplaySprite::addChildAt(DisplayNode& child, std::size_t index) {
    // Checked before anything changes, so a throw leaves the tree as it was.
    for (const DisplayNode* ancestor = this; ancestor; ancestor = ancestor->parent())
        if (ancestor == &child)
            throw std::logic_error("a display node cannot be put inside itself");
    // Removal comes first, so the index counts the children without this one: in A B C, moving A
    // to 1 gives B A C.
    child.removeFromParent();
    _children.insert(_children.begin() + std::min(index, _children.size()), &child);
    child._parent = this;
}

void DisplaySprite::removeChild(DisplayNode& child) {
    if (child._parent != this)
        return;
    std::erase(_children, &child);
    child._parent = nullptr;
}

void DisplaySprite::removeChildren() {
    for (DisplayNode* child : _children)
        child->_parent = nullptr;
    _children.clear();
}

void DisplaySprite::destroyChild(DisplayNode& child) {
    const auto found = std::ranges::find(_ownedNodes, &child, &Owned<DisplayNode>::get);
    if (found == _ownedNodes.end())
        return;
    // Released only once the list is whole again: a retiring node may call back.
    const Owned<DisplayNode> released = std::move(*found);
    _ownedNodes.erase(found);
}

void DisplaySprite::destroyChildren() {
    removeChildren();
    // The member is emptied before the nodes are destroyed, so a node that calls back finds no
    // half-cleared list.
    std::exchange(_ownedNodes, {}).clear();
}

bool DisplaySprite::contains(const DisplayNode& node) const {
    return &node == this || (node.parent() && contains(*node.parent()));
}

DisplayNode* DisplaySprite::hitTest(Vec2 point) {
    if (!visible || !touchable)
        return nullptr;
    // The point is taken into each child's own space before the child is asked.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayNode* hit = (*child)->hitTest((*child)->transform().undo(point)))
            return hit;
    return nullptr;
}

std::optional<Rect> DisplaySprite::extent(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const DisplayNode* child : _children)
        if (const auto box = child->extent(matrix * child->transform()))
            all = all ? unite(*all, *box) : *box;
    return all;
}

void DisplaySprite::draw(DrawList& list, const DrawState& state) const {
    for (const DisplayNode* child : _children)
        child->render(list, state);
}

} // namespace tindravel
