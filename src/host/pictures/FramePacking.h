// Where the frames of an atlas lie in a texture that holds only those that were asked for. Each keeps a
// pixel of the sheet all round, so that smoothing at its edges reads what it read on the whole sheet.
#pragma once

#include <vector>

#include "host/Sdl.h"

namespace tindravel {

class FramePacking {
public:
    /// A packing of no frames on a sheet of this size.
    FramePacking(int sheetWidth, int sheetHeight) : _sheetWidth(sheetWidth), _sheetHeight(sheetHeight) {}

    /// A region of the sheet, which must lie on it, to be packed. Returns false when it is packed already,
    /// or waits to be.
    bool want(const SDL_Rect& region);
    bool hasUnplaced() const { return !_isWhole && _placedCount < _frames.size(); }

    /// A new screen is about to ask for the frames that it shows.
    void askAgain();
    bool isAskingAgain() const { return _isAskingAgain; }
    /// A layout of only the frames asked for again would take a tenth less room than the texture and not
    /// the whole sheet; otherwise the asking ends, and every frame stays.
    bool shouldLayOutAnew();
    /// A frame that holds this point of the sheet is wanted, or was let go by a layout and is wanted
    /// again. False when there is none.
    bool wantLetGoAt(float x, float y);

    /// Places every region anew, with room to spare for a few more: the texture's size is `size()`. While
    /// frames are being asked for again, those that were not are let go.
    void layOut();
    /// Places those wanted since, in the room that is left. False when they do not fit.
    bool placeUnplaced();
    /// Forgets where the regions lie, not that they are wanted.
    void forgetPlaces();

    bool isLaidOut() const { return _size.x > 0; }
    /// The frames asked for would take about as much room as the sheet: it is held whole, as it is.
    bool isWhole() const { return _isWhole; }
    SDL_Point size() const { return _size; }

    struct Frame {
        SDL_Rect region;  ///< On the sheet.
        SDL_Rect source;  ///< The region and its border, clipped to the sheet.
        SDL_Point origin; ///< Where the source's first pixel lies in the texture.
    };
    /// In the order they were placed: those that `placeUnplaced` adds come last.
    const std::vector<Frame>& placed() const { return _placed; }

    /// Of the rows of the sheet that the placed frames take their pixels from.
    int firstRow() const;
    int endRow() const;

    /// The frame that holds a point of the sheet, or none.
    const Frame* frameAt(float x, float y) const;

private:
    static constexpr int BORDER = 1;
    static constexpr int CELL = 64; ///< Of the grid that finds a frame by a point.

    bool place(const SDL_Rect& region);
    /// The height of a texture that holds `frames`, tallest first, and room to spare.
    int heightFor(std::vector<SDL_Rect> frames) const;
    void indexFrame(std::size_t index);

    int _sheetWidth;
    int _sheetHeight;
    struct Wanted {
        SDL_Rect region;
        bool askedAgain = true;
    };
    std::vector<Wanted> _frames; ///< The first `_placedCount` are placed.
    std::vector<SDL_Rect> _letGo;
    bool _isAskingAgain = false;
    std::size_t _placedCount = 0;
    std::vector<Frame> _placed;
    SDL_Point _size{0, 0};
    bool _isWhole = false;
    // The shelf being filled.
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    std::vector<std::vector<int>> _grid; ///< For each cell of the sheet, the placed frames that cross it.
    mutable std::size_t _lastFound = 0;
};

} // namespace tindravel
