/*
 * Turns textures and polygons into quads on the screen and groups neighbours of equal state into
 * batches. A frame starts with begin, which sets the screen that quads are tested against and
 * empties the list. The indices are kept from frame to frame, because their pattern is the same
 * for every batch.
 */
#include "display/DrawList.h"

#include <algorithm>

namespace tindravel {
namespace {

constexpr int QUAD_VERTICES = 4;
constexpr std::array QUAD_INDICES{0, 1, 2, 0, 2, 3};

std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f);
}

} // namespace

void DrawList::begin(const Rect& screen) {
    _screen = screen;
    _batches.clear();
    _vertices.clear();
}

void DrawList::addTexture(const DrawState& state, const Texture& texture, const Rect& rect) {
    TexturePage* page = texture.page;
    if (!page)
        return;
    const Rect& region = texture.region;
    const Rect uv{region.x / page->width, region.y / page->height, region.width / page->width,
                  region.height / page->height};
    addQuad(state, page, state.toScreen.cornersOf(rect), uv);
}

void DrawList::addPolygon(const DrawState& state, std::span<const Vec2> points) {
    // Quads fan out from point 0, two triangles each. An odd number of points leaves one triangle
    // over, so the last index is clamped: five points give 0 1 2 3 and 0 3 4 4, whose second
    // triangle has no area.
    const auto at = [&](std::size_t i) { return state.toScreen * points[std::min(i, points.size() - 1)]; };
    for (std::size_t i = 1; i + 1 < points.size(); i += 2)
        addQuad(state, nullptr, {at(0), at(i), at(i + 1), at(i + 2)}, {});
}

void DrawList::addQuad(const DrawState& state, TexturePage* page, const Corners& onScreen, const Rect& uv) {
    // The test uses the upright box, so a turned quad whose box merely touches on the screen may
    // still be kept.
    if (!enclosing(onScreen).intersects(_screen))
        return;

    const bool isFaded = state.blendMode == BlendMode::None && state.tint.alpha < 1;
    const BlendMode blendMode = isFaded ? BlendMode::Normal : state.blendMode;
    if (_batches.empty() || _batches.back().page != page || _batches.back().blendMode != blendMode ||
        _batches.back().filter != state.filter)
        _batches.push_back(
            {page, blendMode, state.filter, static_cast<int>(_vertices.size()) / QUAD_VERTICES});

    const int quad = _batches.back().quadCount++;
    // Indices count from the batch's own start, so they grow only when a batch is longer than any
    // before it. Equality is enough, as quad rises by one at a time: quad 0 finds 0 indices, quad
    // 1 finds 6.
    if (_indices.size() == quad * QUAD_INDICES.size())
        for (const int corner : QUAD_INDICES)
            _indices.push_back(quad * QUAD_VERTICES + corner);

    const Tint& tint = state.tint;
    Vertex vertex{0, 0, toByte(tint.red), toByte(tint.green), toByte(tint.blue), toByte(tint.alpha), 0, 0};
    const Corners onPage = Matrix().cornersOf(uv);
    for (int corner = 0; corner < QUAD_VERTICES; ++corner) {
        vertex.x = static_cast<float>(onScreen[corner].x);
        vertex.y = static_cast<float>(onScreen[corner].y);
        vertex.u = static_cast<float>(onPage[corner].x);
        vertex.v = static_cast<float>(onPage[corner].y);
        _vertices.push_back(vertex);
    }
}

std::span<const Vertex> DrawList::vertices(const DrawBatch& batch) const {
    return std::span(_vertices).subspan(batch.firstQuad * QUAD_VERTICES, batch.quadCount * QUAD_VERTICES);
}

std::span<const int> DrawList::indices(const DrawBatch& batch) const {
    return std::span(_indices).first(batch.quadCount * QUAD_INDICES.size());
}

} // namespace tindravel
