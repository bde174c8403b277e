// Named frames on pictures of their own, the sheets. The description says on which sheet each lies and
// where, in pixels; the atlas pairs it with the loaded sheets, which it does not own. The baker puts the
// frames that only some screens show on sheets of their own, so that a screen decodes only the sheets
// whose frames it hands out. A frame that is not there is a FatalError.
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
    /// The file names of the sheets, which lie in one folder: the first holds the frames that name none.
    std::vector<std::string> sheets{""};
    std::map<std::string, Texture, std::less<>> frames;      ///< Without a page.
    std::map<std::string, std::size_t, std::less<>> sheetOf; ///< By frame, where it is not the first.
};

class AtlasSheet {
public:
    /// Has no frames.
    AtlasSheet() = default;
    /// Of a description of one sheet.
    AtlasSheet(const Texture& picture, AtlasDescription description);
    /// The pictures of the description's sheets, in their order.
    AtlasSheet(const std::vector<Texture>& sheets, AtlasDescription description);

    bool hasTexture(std::string_view name) const { return _description.frames.contains(name); }
    /// Hands out the frame: its sheet's pixels are decoded if they are not there.
    const Texture& texture(std::string_view name) const;

    bool hasFrames(std::string_view prefix) const { return !findFrames(prefix).empty(); }
    /// A clip: the frames named prefix, optional underscore, digits, in the order of their numbers.
    std::vector<Texture> frames(std::string_view prefix) const;

private:
    std::vector<Texture> findFrames(std::string_view prefix) const;
    static void handOut(const Texture& frame);

    AtlasDescription _description;
};

} // namespace tindravel
