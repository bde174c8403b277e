// Anything that can stand in the display tree. A node is scaled and turned about its pivot, a point
// of its own space, which then lies at (x, y) of its parent's space. Lengths are pixels and angles
// radians, clockwise. A node leaves its parent when it retires or is destroyed.
#pragma once

#include <optional>

#include "display/Color.h"
#include "display/Matrix.h"
#include "display/Touch.h"
#include "runtime/EventSource.h"

namespace tindravel {

class DisplaySprite;
class DrawList;
struct DrawState;

class DisplayNode : public EventSource {
public:
    ~DisplayNode() override;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position) { x = position.x, y = position.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at these shares of the node's own width and height; by default its middle.
    void alignPivot(double shareX = 0.5, double shareY = 0.5);

    /// What the node covers, hidden children included: in its own space, its parent's, the screen's.
    Rect localBounds() const { return boundsUnder({}); }
    Rect bounds() const { return boundsUnder(transform()); }
    Rect screenBounds() const { return boundsUnder(toScreen()); }
    /// In the parent's space, so with the node's scale and rotation.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Sets the scale at which the unturned node has this size.
    void setWidth(double width);
    void setHeight(double height);

    /// From the node's space to its parent's.
    Matrix transform() const;
    Vec2 localToScreen(Vec2 point) const { return toScreen() * point; }
    Vec2 screenToLocal(Vec2 point) const { return toScreen().undo(point); }

    DisplaySprite* parent() const { return _parent; }
    void removeFromParent();
    /// It is on the stage, and it and all its ancestors are visible and touchable.
    bool isReachable() const;

    /// The topmost visible, touchable node at a point of this node's space. Alpha plays no part.
    virtual DisplayNode* hitTest(Vec2 point);
    /// The upright box around the node's content once `matrix` has mapped it; nothing without content.
    virtual std::optional<Rect> extent(const Matrix& matrix) const = 0;
    void render(DrawList& list, const DrawState& parentState) const;

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    bool visible = true;
    bool touchable = true;

    // These four also act on a container's children.
    double alpha = 1;
    Color color = WHITE; ///< Multiplies the picture.
    BlendMode blendMode = BlendMode::Normal;
    ColorAdjustFilter filter; ///< Assign {} to take it off.

    /// Every event of a touch that began on this node or on one of its descendants.
    EventSignal<const TouchEvent&> touched;

protected:
    /// Overrides must call it.
    void onRetire() override;
    virtual void draw(DrawList& list, const DrawState& state) const = 0;

private:
    friend class DisplaySprite;

    Matrix toScreen() const;
    Rect boundsUnder(const Matrix& matrix) const;

    DisplaySprite* _parent = nullptr;
};

} // namespace tindravel
