#include "host/pictures/Picture.h"

#include <algorithm>

#include "display/DrawList.h"
#include "host/pictures/PictureLoader.h"
#include "host/pictures/PictureStrips.h"

namespace tindravel {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

} // namespace

Picture::Picture(PictureLoader& loader, const std::string& path, std::string_view bytes, PictureSize size)
    : TexturePage(path, size.width, size.height), _loader(loader), _bytes(bytes) {}

Picture::~Picture() {
    if (_texture)
        _loader.noteGivenBack();
}

void Picture::decodeInBackground(std::shared_ptr<StripSignal> arrived, RowSpan rows) {
    _decoding.reset();
    _decoding.emplace(source, _bytes, rows, std::move(arrived));
    _hasUploaded = false;
}

bool Picture::isReady() {
    if (!_decoding)
        return true;
    if (!_loader.renderer())
        return false;
    if (_decoding->takeArrived(uploader())) {
        _decoding->finish();
        _decoding.reset();
    }
    return !_decoding;
}

void Picture::uploadArrivals() {
    if (_decoding && _loader.renderer())
        _decoding->takeArrived(uploader());
}

StripDecoding::Upload Picture::uploader() {
    return
        [this](int firstRow, int rows, const std::uint8_t* pixels) { uploadStrip(firstRow, rows, pixels); };
}

void Picture::makeTexture() {
    if (_texture || !_loader.renderer())
        return;
    _loader.letGoOfGivenBack();
    const SDL_Point size = holdsOnlyFrames() ? _packing->size() : SDL_Point{width, height};
    _texture.reset(SDL_CreateTexture(_loader.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     size.x, size.y));
    if (!_texture)
        throwSdlError(source + ": cannot make a texture");
}

void Picture::uploadStrip(int firstRow, int rows, const void* pixels) {
    makeTexture();
    _hasUploaded = true;
    const int pitch = width * BYTES_PER_PIXEL;
    if (!holdsOnlyFrames()) {
        const SDL_Rect strip{0, firstRow, width, rows};
        if (SDL_UpdateTexture(_texture.get(), &strip, pixels, pitch) != 0)
            throwSdlError(source + ": cannot make a texture");
        return;
    }
    for (const FramePacking::Frame& frame : _packing->placed()) {
        const int first = std::max(firstRow, frame.source.y);
        const int end = std::min(firstRow + rows, frame.source.y + frame.source.h);
        if (first >= end)
            continue;
        const SDL_Rect into{frame.origin.x, frame.origin.y + first - frame.source.y, frame.source.w,
                            end - first};
        const auto* from = static_cast<const std::uint8_t*>(pixels) +
                           static_cast<std::ptrdiff_t>(first - firstRow) * pitch +
                           static_cast<std::ptrdiff_t>(frame.source.x) * BYTES_PER_PIXEL;
        if (SDL_UpdateTexture(_texture.get(), &into, from, pitch) != 0)
            throwSdlError(source + ": cannot make a texture");
    }
}

void Picture::want(const Rect& region) {
    const SDL_Rect pixels{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                          static_cast<int>(std::lround(region.width)),
                          static_cast<int>(std::lround(region.height))};
    if (_packing && _packing->want(pixels))
        _askedSinceDecoded = true;
}

void Picture::askAgain() {
    if (!_packing)
        return;
    _packing->askAgain();
    _askedSinceDecoded = true;
}

void Picture::beginTakingFramesAsked() {
    if (!_packing || !_askedSinceDecoded || _decoding.has_value() || !_loader.renderer())
        return;
    if (!_texture || !_packing->isLaidOut() || _packing->shouldLayOutAnew())
        decodeFrames();
    else
        _askedSinceDecoded = _packing->hasUnplaced();
}

bool Picture::takeBackFramesAt(std::span<const Vertex> vertices) {
    if (!holdsOnlyFrames())
        return true;
    for (const Vertex& vertex : vertices) {
        const float x = vertex.u * static_cast<float>(width);
        const float y = vertex.v * static_cast<float>(height);
        if (!_packing->frameAt(x, y) && !_packing->wantLetGoAt(x, y))
            return false;
    }
    _askedSinceDecoded = true;
    return true;
}

void Picture::decodeFramesAsked() {
    if (_packing && _askedSinceDecoded && !_packing->isAskingAgain() && !_texture && !_decoding.has_value() &&
        _loader.renderer() && _loader.decodesInBackground())
        decodeFrames();
}

void Picture::decodeFrames() {
    _askedSinceDecoded = false;
    if (_texture)
        _loader.noteGivenBack();
    _texture.reset();
    _packing->layOut();
    const RowSpan rows = holdsOnlyFrames() ? RowSpan{_packing->firstRow(), _packing->endRow()} : RowSpan{};
    if (_loader.decodesInBackground()) {
        decodeInBackground(_loader.stripsArrived(), rows);
        makeTexture();
        return;
    }
    decodeInStrips(
        source, _bytes,
        [this](const PictureStrip& strip) { uploadStrip(strip.firstRow, strip.rows, strip.pixels.data()); },
        StripOrder::TopToBottom, rows);
}

void Picture::addFramesAsked() {
    if (!_texture || !_packing->isLaidOut() || _packing->shouldLayOutAnew()) {
        decodeFrames();
        return;
    }
    _askedSinceDecoded = false;
    if (!_packing->hasUnplaced())
        return;
    const std::size_t before = _packing->placed().size();
    if (!_packing->placeUnplaced()) {
        decodeFrames();
        return;
    }
    // Each new frame is cut from the rows that hold them all, decoded once.
    const auto added = std::span(_packing->placed()).subspan(before);
    std::vector<SDL_Rect> sources;
    for (const FramePacking::Frame& frame : added)
        sources.push_back(frame.source);
    const std::vector<SdlSurface> parts = decodeParts(source, _bytes, sources);
    for (std::size_t index = 0; index < added.size(); ++index) {
        const FramePacking::Frame& frame = added[index];
        const SDL_Rect into{frame.origin.x, frame.origin.y, frame.source.w, frame.source.h};
        if (SDL_UpdateTexture(_texture.get(), &into, parts[index]->pixels, parts[index]->pitch) != 0)
            throwSdlError(source + ": cannot make a texture");
    }
}

bool Picture::mapToTexture(std::span<Vertex> vertices) const {
    if (!holdsOnlyFrames())
        return true;
    const SDL_Point size = _packing->size();
    for (Vertex& vertex : vertices) {
        const float x = vertex.u * static_cast<float>(width);
        const float y = vertex.v * static_cast<float>(height);
        const FramePacking::Frame* frame = _packing->frameAt(x, y);
        if (!frame)
            return false;
        vertex.u = (x - static_cast<float>(frame->source.x - frame->origin.x)) / static_cast<float>(size.x);
        vertex.v = (y - static_cast<float>(frame->source.y - frame->origin.y)) / static_cast<float>(size.y);
    }
    return true;
}

void Picture::prefetch() {
    if (_packing) {
        decodeFramesAsked();
        return;
    }
    if (!_texture && !_decoding.has_value() && _loader.decodesInBackground()) {
        decodeInBackground(_loader.stripsArrived());
        makeTexture();
    }
}

void Picture::releaseIfUnseenFor(int frames) {
    if (_texture && !_decoding.has_value() && _lastDrawnFrame >= 0 &&
        _loader.frame() - _lastDrawnFrame > frames)
        giveBack();
}

void Picture::waitUntilReady() {
    if (!_loader.renderer())
        return;
    if (_packing && _askedSinceDecoded)
        takeFramesAsked();
    else if (_decoding.has_value())
        waitForDecoding();
}

void Picture::takeFramesAsked() {
    if (_decoding.has_value())
        waitForDecoding();
    addFramesAsked();
    if (_decoding.has_value())
        waitForDecoding();
}

void Picture::waitForDecoding() {
    _decoding->takeAll(uploader());
    _decoding.reset();
}

SDL_Texture* Picture::texture() {
    if (!_loader.renderer())
        return nullptr;
    _lastDrawnFrame = _loader.frame();
    if (_packing) {
        takeFramesAsked();
        return _texture.get();
    }
    if (_decoding.has_value()) {
        waitForDecoding();
    } else if (!_texture) {
        decodeInStrips(
            source, _bytes,
            [this](const PictureStrip& strip) {
                uploadStrip(strip.firstRow, strip.rows, strip.pixels.data());
            },
            StripOrder::TopToBottom);
    }
    return _texture.get();
}

SDL_Texture* Picture::filteredPart(const SDL_Rect& part, const ColorAdjustFilter& filter) {
    return _loader.renderer() ? _filteredParts.texture(*_loader.renderer(), source, _bytes, part, filter)
                              : nullptr;
}

void Picture::giveBack() {
    // What is being decoded would go to a texture that nothing is to show.
    _decoding.reset();
    forgetTextures();
    _lastDrawnFrame = -1;
}

void Picture::forgetTextures() {
    if (_texture)
        _loader.noteGivenBack();
    _filteredParts.clear();
    _texture.reset();
    if (_packing) {
        // The frames are laid out anew when next drawn.
        _decoding.reset();
        _packing->forgetPlaces();
        _hasUploaded = false;
        return;
    }
    // Strips that went to the old texture are lost with it: decode them again.
    if (_decoding && _hasUploaded)
        decodeInBackground(_decoding->signal());
    _hasUploaded = false;
}

std::size_t Picture::heldBytes() const {
    const SDL_Point size = holdsOnlyFrames() ? _packing->size() : SDL_Point{width, height};
    std::size_t bytes = _texture ? static_cast<std::size_t>(size.x) * size.y * BYTES_PER_PIXEL : 0;
    bytes += _filteredParts.bytes();
    if (_decoding)
        bytes += _decoding->bytesWaiting();
    return bytes;
}

} // namespace tindravel
