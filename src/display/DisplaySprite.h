// A container of nodes, drawn first to last. Being a child is not being owned: addChild borrows a
// node that lives elsewhere, and only the children made by add<T> go with the container.
#pragma once

#include <vector>

#include "display/DisplayNode.h"

namespace tindravel {

class DisplaySprite : public DisplayNode {
public:
    ~DisplaySprite() override;

    /// Puts the node on top, taking it from wherever it was.
    void addChild(DisplayNode& child);
    /// An index beyond the last child means the top.
    void addChildAt(DisplayNode& child, std::size_t index);

    /// Makes a child, on top, that the container owns, even while it is taken off with removeChild.
    template <class T, class... Args>
    T& add(Args&&... args) {
        Owned<T> owned = makeOwned<T>(std::forward<Args>(args)...);
        T& child = *owned;
        _ownedNodes.push_back(std::move(owned));
        addChild(child);
        return child;
    }

    /// Does nothing when the node is no child.
    void removeChild(DisplayNode& child);
    void removeChildren();
    /// Releases a node made by add<T>.
    void destroyChild(DisplayNode& child);
    /// Removes all children and releases those made by add<T>.
    void destroyChildren();

    const std::vector<DisplayNode*>& children() const { return _children; }
    /// The node is this one or one of its descendants.
    bool contains(const DisplayNode& node) const;

    DisplayNode* hitTest(Vec2 point) override;
    std::optional<Rect> extent(const Matrix& matrix) const override;

protected:
    void onRetire() override;
    void draw(DrawList& list, const DrawState& state) const override;

private:
    std::vector<DisplayNode*> _children;
    std::vector<Owned<DisplayNode>> _ownedNodes;
};

} // namespace tindravel
