// Named frames on one picture. The description says where they lie, in pixels; the sheet pairs it
// with the loaded picture, which it does not own. A frame that is not there is a FatalError.
#pragma once

#include <map>
#include <vector>

#include "display/Texture.h"

namespace tindravel {

struct AtlasDescription {
    /// Reads a <TextureAtlas> of <SubTexture> elements. `path` names it in errors.
    static AtlasDescription parse(const std::string& path, std::string_view xml);
    /// Reads a file that is built into the program, as "assets/builtin/sd/ui.xml".
    static AtlasDescription builtIn(const std::string& path);

    std::string path;
    std::map<std::string, Texture, std::less<>> frames; ///< Without a page.
};

class AtlasSheet {
public:
    /// Has no frames.
    AtlasSheet() = default;
    AtlasSheet(const Texture& picture, AtlasDescription description);

    bool hasTexture(std::string_view name) const { return _description.frames.contains(name); }
    /// Hands out the frame: its page holds it from the next draw on.
    const Texture& texture(std::string_view name) const;

    bool hasFrames(std::string_view prefix) const { return !findFrames(prefix).empty(); }
    /// A clip: the frames named prefix, optional underscore, digits, in the order of their numbers.
    std::vector<Texture> frames(std::string_view prefix) const;

private:
    std::vector<Texture> findFrames(std::string_view prefix) const;
    /// Tells the page, which may hold only the frames that are handed out.
    static void handOut(const Texture& frame);

    AtlasDescription _description;
};

} // namespace tindravel
