// One frame as the renderer gets it: quads in screen pixels, back to front. Neighbours that share a
// page, a blend mode and a filter form one batch, which is one draw call.
#pragma once

#include <span>
#include <vector>

#include "display/Matrix.h"
#include "display/Texture.h"

namespace tindravel {

/// The colour multiplies the texture and has straight alpha; u and v run from 0 to 1 over the page.
struct Vertex {
    float x, y;
    std::uint8_t red, green, blue, alpha;
    float u, v;
};

struct DrawBatch {
    TexturePage* page = nullptr; ///< Null for plain colour.
    BlendMode blendMode = BlendMode::Normal;
    ColorAdjustFilter filter;
    int firstQuad = 0;
    int quadCount = 0;
};

/// What a node inherits from its ancestors, with its own share applied.
struct DrawState {
    Matrix toScreen;
    Tint tint;
    BlendMode blendMode = BlendMode::Normal;
    ColorAdjustFilter filter;
};

/// Keep one for the whole run: it reuses its memory.
class DrawList {
public:
    /// Empties the list. Quads that lie wholly outside `screen` will be left out.
    void begin(const Rect& screen);

    /// Draws the texture's region into `rect`, which is in the node's own space.
    void addTexture(const DrawState& state, const Texture& texture, const Rect& rect);
    /// Fills a convex shape, given in the node's own space, with the state's tint.
    void addPolygon(const DrawState& state, std::span<const Vec2> points);

    const std::vector<DrawBatch>& batches() const { return _batches; }
    /// Four to a quad, in the order of Corners.
    std::span<const Vertex> vertices(const DrawBatch& batch) const;
    /// Two triangles to a quad, counted from the batch's first vertex.
    std::span<const int> indices(const DrawBatch& batch) const;

private:
    void addQuad(const DrawState& state, TexturePage* page, const Corners& onScreen, const Rect& uv);

    Rect _screen;
    std::vector<DrawBatch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace tindravel
