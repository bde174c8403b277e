/*
 * Reads a picture's size at once and leaves its pixels for later, keeping a watch on each picture
 * so that a change of renderer reaches those still alive.
 */
#include "host/PictureLoader.h"

#include "host/Picture.h"

namespace tindravel {

Owned<TexturePage> PictureLoader::loadFile(const std::string& path) {
    return load(path, {}, readPictureSize(path));
}

Owned<TexturePage> PictureLoader::loadBytes(const std::string& path, std::string_view bytes) {
    return load(path, bytes, readPictureSize(path, bytes));
}

Owned<TexturePage> PictureLoader::load(const std::string& path, std::string_view bytes, PictureSize size) {
    Owned<Picture> picture = makeOwned<Picture>(*this, path, bytes, size);
    if (_decoding == Decoding::InBackground)
        picture->decodeInBackground();
    std::erase_if(_pictures, [](const Watch<Picture>& known) { return !known; });
    _pictures.emplace_back(picture.get());
    return picture;
}

// Call this while the old renderer exists: SDL destroys a renderer's textures with it, and the
// pictures would then free theirs a second time.
void PictureLoader::setRenderer(SDL_Renderer* renderer) {
    for (const Watch<Picture>& picture : _pictures)
        if (picture)
            picture->forgetTextures();
    _renderer = renderer;
}

} // namespace tindravel
