// Pictures as the game sees them. A TexturePage is a whole picture file, held by whoever draws; a
// Texture is a cheap value that names a region of a page. All measures are pixels of the page.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "display/Color.h"
#include "runtime/Geometry.h"
#include "runtime/Owner.h"

namespace tindravel {

/// The host derives its GPU texture from it. It must keep the picture's source, so that it can make
/// filtered copies and bring the pixels back after a lost context without the game noticing.
class TexturePage : public Owner {
public:
    TexturePage(std::string source, int width, int height)
        : source(std::move(source)), width(width), height(height) {}

    /// False while the pixels are being decoded. Asked between frames; throws FatalError naming the
    /// file when they could not be.
    virtual bool isReady() { return true; }
    /// Batches with this filter will follow: a chance to make the filtered copy ahead of time.
    virtual void prepareFilter(const ColorAdjustFilter&) {}
    /// It will be drawn soon: pixels that were given back, or never decoded, are decoded again in the
    /// background, and `isReady` is false until they are there.
    virtual void prefetch() {}
    /// Waits for the pixels that are being decoded, if nothing else is needed for them to arrive.
    virtual void waitUntilReady() {}
    /// An atlas hands out a frame of it, to be drawn soon.
    void handOut() {
        _isHandedOut = true;
        prefetch();
    }
    /// A new screen is about to hand out the frames it shows.
    void awaitHandOuts() {
        _isHandedOut = false;
        _isAwaitingHandOuts = true;
    }
    /// The new screen has handed them out: if none was of this page, its pixels go.
    void giveBackUnlessHandedOut() {
        if (std::exchange(_isAwaitingHandOuts, false) && !_isHandedOut)
            giveBack();
    }
    /// Nothing will show it for a while: its pixels go now, and are decoded again when next drawn.
    virtual void giveBack() {}

    const std::string source; ///< The file's path.
    const int width;
    const int height;

private:
    bool _isHandedOut = false;
    bool _isAwaitingHandOuts = false;
};

/// Both operations throw FatalError naming the file when it is missing or no picture.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    /// Takes a full path. The page knows its size at once, and may become ready later.
    virtual Owned<TexturePage> loadFile(const std::string& path) = 0;
    /// The same, but the pixels are decoded only when the page is first drawn or prefetched.
    virtual Owned<TexturePage> loadFileWhenDrawn(const std::string& path) { return loadFile(path); }
    /// Takes a PNG or JPEG file whose bytes outlive the page. The page can be drawn at once.
    virtual Owned<TexturePage> loadBytes(const std::string& path, std::string_view bytes) = 0;
};

/// One that is empty, or whose page has been released, draws nothing.
struct Texture {
    static Texture whole(TexturePage& page, std::string name);

    explicit operator bool() const { return page != nullptr; }
    /// With the transparent margin that an atlas has trimmed away.
    double width() const { return frameSize.x; }
    double height() const { return frameSize.y; }
    /// Where the region lies within the untrimmed frame.
    Rect drawnRect() const { return {trimOffset.x, trimOffset.y, region.width, region.height}; }
    /// Spares the first frame that is drawn through the filter a pause.
    void prepareFilter(const ColorAdjustFilter& filter) const;

    std::string name; ///< Of the atlas frame, or of the file without folder and extension.
    Watch<TexturePage> page;
    Rect region;
    Vec2 trimOffset;
    Vec2 frameSize;
};

} // namespace tindravel
