/*
 * Places a node in the tree: it builds the map to the parent's space, chains such maps up towards
 * the stage, and measures bounds through the virtual extent. Rendering runs the other way, with
 * each node merging its own state into its parent's before it calls draw.
 */
#include "display/DisplayNode.h"

#include "display/DrawList.h"
#include "display/Stage.h"

namespace tindravel {

DisplayNode::~DisplayNode() {
    removeFromParent();
}

void DisplayNode::onRetire() {
    removeFromParent();
}

void DisplayNode::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayNode::alignPivot(double shareX, double shareY) {
    const Rect own = localBounds();
    pivotX = own.x + own.width * shareX;
    pivotY = own.y + own.height * shareY;
}

void DisplayNode::setWidth(double width) {
    // The width is measured without the current scale, so repeated calls do not add up. A node
    // without width keeps its scale.
    if (const double own = localBounds().width; own > 0)
        scaleX = width / own;
}

void DisplayNode::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        scaleY = height / own;
}

Matrix DisplayNode::transform() const {
    const Vec2 turn = rotation == 0 ? Vec2{1, 0} : Vec2::polar(1, rotation);
    Matrix matrix{turn.x * scaleX, turn.y * scaleX, -turn.y * scaleY, turn.x * scaleY};
    // The translation is still 0 here, so the product is the turned and scaled pivot. With a scale
    // of 2, a pivot of 10 and x at 100, tx becomes 80, and 80 + 2 * 10 is 100 again.
    const Vec2 origin = position() - matrix * Vec2{pivotX, pivotY};
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayNode::toScreen() const {
    Matrix matrix;
    for (const DisplayNode* node = this; node && node != Stage::current(); node = node->_parent)
        matrix = node->transform() * matrix;
    return matrix;
}

Rect DisplayNode::boundsUnder(const Matrix& matrix) const {
    return extent(matrix).value_or(Rect{matrix.tx, matrix.ty, 0, 0});
}

bool DisplayNode::isReachable() const {
    return visible && touchable && (_parent ? _parent->isReachable() : this == Stage::current());
}

DisplayNode* DisplayNode::hitTest(Vec2 point) {
    return visible && touchable && localBounds().contains(point) ? this : nullptr;
}

void DisplayNode::render(DrawList& list, const DrawState& parentState) const {
    if (!visible || alpha <= 0)
        return;
    // Tints multiply, so an alpha of 0.5 inside 0.5 gives 0.25, but a blend mode or filter of the
    // node's own replaces the inherited one.
    draw(list, {parentState.toScreen * transform(), parentState.tint * Tint::of(color, std::min(alpha, 1.0)),
                blendMode == BlendMode::Normal ? parentState.blendMode : blendMode,
                filter.isNeutral() ? parentState.filter : filter});
}

} // namespace tindravel
