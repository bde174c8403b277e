/*
 * Packs the wanted regions of a sheet into a lower texture, on shelves that are filled from left
 * to right and stacked downwards. `want` only queues a region; `layOut` places them all from
 * scratch and `placeUnplaced` adds those still waiting, both through `place`, which also enters
 * each frame in the grid that `frameAt` searches. `_placedCount` divides `_frames` into placed and
 * waiting, so new regions go to the end and the order changes only when a layout starts over. A
 * call of `askAgain`, a round of `want` and then `shouldLayOutAnew` decide whether frames no
 * longer asked for are dropped.
 */
#include "host/pictures/FramePacking.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tindravel {
namespace {

/// Room is kept below the frames for this share of their height, for frames asked for later.
constexpr int SPARE_SHARE = 16;
constexpr int LEAST_SPARE_ROWS = 32;
/// A packing that would save less than this share of the sheet is not worth its texture.
constexpr double LEAST_SAVING = 0.1;

/// Corners lie on a region's edge, and may stray from it by a rounding.
bool holdsPoint(const SDL_Rect& region, float x, float y) {
    constexpr float STRAY = 0.5F;
    return x >= static_cast<float>(region.x) - STRAY && y >= static_cast<float>(region.y) - STRAY &&
           x <= static_cast<float>(region.x + region.w) + STRAY &&
           y <= static_cast<float>(region.y + region.h) + STRAY;
}

} // namespace

bool FramePacking::want(const SDL_Rect& region) {
    const auto known = std::ranges::find_if(
        _frames, [&region](const Wanted& frame) { return SDL_RectEquals(&frame.region, &region); });
    if (known != _frames.end()) {
        known->askedAgain = true;
        return false;
    }
    // A new entry starts with `askedAgain` set, so a region first wanted during a round of asking
    // survives the layout that ends it.
    _frames.push_back({region});
    std::erase_if(_letGo, [&region](const SDL_Rect& letGo) { return SDL_RectEquals(&letGo, &region); });
    // A sheet held whole shows the new region already, so nothing has to be placed for it.
    return !_isWhole;
}

void FramePacking::askAgain() {
    // A part that no atlas handed out keeps the sheet whole.
    for (Wanted& frame : _frames)
        frame.askedAgain = frame.region.w >= _sheetWidth && frame.region.h >= _sheetHeight;
    _isAskingAgain = true;
}

// With a sheet 1024 rows high and a texture of 600 that holds all the frames, a new layout must
// need at most 921 rows and fewer than 540.
bool FramePacking::shouldLayOutAnew() {
    if (!std::exchange(_isAskingAgain, false))
        return false;
    constexpr double KEPT_SHARE = 0.9;
    std::vector<SDL_Rect> asked;
    for (const Wanted& frame : _frames)
        if (frame.askedAgain)
            asked.push_back(frame.region);
    const int height = heightFor(std::move(asked));
    // Frames that will not fit the room left mean a new layout of them all.
    std::vector<SDL_Rect> all;
    for (const Wanted& frame : _frames)
        all.push_back(frame.region);
    // The height that keeping every frame would cost: the full sheet before any layout, the
    // present texture if all are placed, and otherwise the larger of that texture and a new layout
    // of them all.
    const int now = !isLaidOut()    ? _sheetHeight
                    : hasUnplaced() ? std::max(_size.y, heightFor(std::move(all)))
                                    : _size.y;
    if (height <= static_cast<int>(_sheetHeight * (1 - LEAST_SAVING)) && height < now * KEPT_SHARE) {
        _isAskingAgain = true; // For the layout to let go of the others.
        return true;
    }
    for (Wanted& frame : _frames)
        frame.askedAgain = false;
    return false;
}

// Fills shelves as `place` does, but only adds up. On a sheet 256 wide, three frames of 100 by 50
// take 102 by 52 each with their borders; the third starts a second shelf, so 104 rows are used
// and, with 32 to spare, the result is 136.
int FramePacking::heightFor(std::vector<SDL_Rect> frames) const {
    std::ranges::stable_sort(frames, std::greater(), &SDL_Rect::h);
    int x = 0, y = 0, shelf = 0;
    for (const SDL_Rect& region : frames) {
        const int width = std::min(region.w + 2 * BORDER, _sheetWidth);
        if (x + width > _sheetWidth) {
            y += shelf;
            x = shelf = 0;
        }
        x += width;
        shelf = std::max(shelf, region.h + 2 * BORDER);
    }
    const int used = y + shelf;
    return used + std::max(used / SPARE_SHARE, LEAST_SPARE_ROWS);
}

bool FramePacking::wantLetGoAt(float x, float y) {
    const auto holds = [x, y](const SDL_Rect& region) { return holdsPoint(region, x, y); };
    if (std::any_of(_frames.begin() + static_cast<std::ptrdiff_t>(_placedCount), _frames.end(),
                    [&holds](const Wanted& frame) { return holds(frame.region); }))
        return true;
    const auto found = std::ranges::find_if(_letGo, holds);
    if (found == _letGo.end())
        return false;
    // Copied before the erase, which invalidates `found`.
    _frames.push_back({*found});
    _letGo.erase(found);
    return true;
}

void FramePacking::forgetPlaces() {
    _placedCount = 0;
    _placed.clear();
    _grid.clear();
    _size = {0, 0};
    _shelfX = _shelfY = _shelfHeight = 0;
}

void FramePacking::layOut() {
    forgetPlaces();
    _isWhole = false;
    if (std::exchange(_isAskingAgain, false)) {
        for (const Wanted& frame : _frames)
            if (!frame.askedAgain)
                _letGo.push_back(frame.region);
        std::erase_if(_frames, [](const Wanted& frame) { return !frame.askedAgain; });
    }
    for (Wanted& frame : _frames)
        frame.askedAgain = false;
    // Tallest first, each shelf as tall as its first frame.
    std::ranges::stable_sort(_frames, std::greater(), [](const Wanted& frame) { return frame.region.h; });
    // The sheet's full height is the limit while the shelves fill. At the end `_size.y` is cut to
    // the rows used and the spare ones, and that is the limit for `placeUnplaced`.
    _size = {_sheetWidth, _sheetHeight};
    _grid.assign(
        static_cast<std::size_t>(((_sheetWidth + CELL - 1) / CELL) * ((_sheetHeight + CELL - 1) / CELL)), {});
    bool fits = true;
    for (; _placedCount < _frames.size() && fits; ++_placedCount)
        fits = place(_frames[_placedCount].region);
    const int used = _shelfY + _shelfHeight;
    // 800 used rows get 50 to spare, while 320 would get only 20 and so are given the minimum of
    // 32.
    const int height = used + std::max(used / SPARE_SHARE, LEAST_SPARE_ROWS);
    if (!fits || height > static_cast<int>(_sheetHeight * (1 - LEAST_SAVING))) {
        forgetPlaces();
        _isWhole = true;
        // Set after `forgetPlaces`, which zeroes the count and the size. The count then covers
        // every frame, since the whole sheet holds them all.
        _placedCount = _frames.size();
        _size = {_sheetWidth, _sheetHeight};
        return;
    }
    _size.y = height;
}

bool FramePacking::placeUnplaced() {
    if (_isWhole) {
        _placedCount = _frames.size();
        return true;
    }
    // When one does not fit, those before it stay placed and the count stops at it, so
    // `hasUnplaced` remains true.
    for (; _placedCount < _frames.size(); ++_placedCount)
        if (!place(_frames[_placedCount].region))
            return false;
    return true;
}

bool FramePacking::place(const SDL_Rect& region) {
    SDL_Rect source{region.x - BORDER, region.y - BORDER, region.w + 2 * BORDER, region.h + 2 * BORDER};
    const SDL_Rect sheet{0, 0, _sheetWidth, _sheetHeight};
    // A border cannot reach beyond the sheet: a region of 10 by 10 in the top left corner takes 11
    // by 11 pixels, not 12 by 12. Clipping also keeps a source no wider than the sheet, so an
    // empty shelf is always wide enough.
    SDL_IntersectRect(&source, &sheet, &source);
    if (_shelfX + source.w > _size.x) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + source.h > _size.y)
        return false;
    _placed.push_back({region, source, {_shelfX, _shelfY}});
    _shelfX += source.w;
    // A frame added after the layout may be taller than its shelf. The shelf can still grow,
    // because nothing lies below it yet.
    _shelfHeight = std::max(_shelfHeight, source.h);
    indexFrame(_placed.size() - 1);
    return true;
}

void FramePacking::indexFrame(std::size_t index) {
    const SDL_Rect& region = _placed[index].region;
    const int columns = (_sheetWidth + CELL - 1) / CELL;
    const int rows = (_sheetHeight + CELL - 1) / CELL;
    // Widened by a pixel for the points that `holdsPoint` lets stray. A region that starts at x 64
    // is also listed in column 0, where a point at 63.6 is looked up.
    for (int row = std::max(0, (region.y - 1) / CELL);
         row <= std::min(rows - 1, (region.y + region.h + 1) / CELL); ++row)
        for (int column = std::max(0, (region.x - 1) / CELL);
             column <= std::min(columns - 1, (region.x + region.w + 1) / CELL); ++column)
            _grid[static_cast<std::size_t>(row * columns + column)].push_back(static_cast<int>(index));
}

// With nothing placed this gives the sheet's height and `endRow` gives 0, so the range of rows is
// empty.
int FramePacking::firstRow() const {
    return std::accumulate(_placed.begin(), _placed.end(), _sheetHeight,
                           [](int least, const Frame& frame) { return std::min(least, frame.source.y); });
}

int FramePacking::endRow() const {
    return std::accumulate(_placed.begin(), _placed.end(), 0, [](int most, const Frame& frame) {
        return std::max(most, frame.source.y + frame.source.h);
    });
}

const FramePacking::Frame* FramePacking::frameAt(float x, float y) const {
    const auto holds = [x, y](const Frame& frame) { return holdsPoint(frame.region, x, y); };
    // Tries the last hit before the grid. `_lastFound` is not reset when places are forgotten, so
    // both its range and the point are checked each time.
    if (_lastFound < _placed.size() && holds(_placed[_lastFound]))
        return &_placed[_lastFound];
    const int columns = (_sheetWidth + CELL - 1) / CELL;
    // A point on the far edge belongs to the last cell: x 1024 on a sheet 1024 wide gives 16,
    // clamped to 15.
    const int column = std::clamp(static_cast<int>(x) / CELL, 0, columns - 1);
    const int row = std::clamp(static_cast<int>(y) / CELL, 0, (_sheetHeight + CELL - 1) / CELL - 1);
    if (_grid.empty())
        return nullptr;
    for (const int index : _grid[static_cast<std::size_t>(row * columns + column)])
        if (holds(_placed[static_cast<std::size_t>(index)])) {
            _lastFound = static_cast<std::size_t>(index);
            return &_placed[_lastFound];
        }
    return nullptr;
}

} // namespace tindravel
