/*
 * Turns an XML font description into a table of glyphs and kerning pairs, with each glyph a region
 * of the one picture handed in. A description built into the program takes the same path, since
 * builtIn only fetches the text and passes it to parse.
 */
#include "display/BitmapFont.h"

#include "display/XmlDescription.h"
#include "runtime/Runtime.h"

namespace tindravel {

BitmapFont BitmapFont::parse(const Texture& picture, const std::string& path, std::string_view xml) {
    const XmlDescription file(path, xml, "font");
    BitmapFont font;
    font.face = file.section("info").attribute("face").value();
    font.size = file.number(file.section("info"), "size");
    font.lineHeight = file.number(file.section("common"), "lineHeight");
    if (font.size <= 0)
        file.fail("the font's size must be above 0");

    for (const pugi::xml_node element : file.section("chars").children("char")) {
        // An id that is missing or no number reads as 0, and a repeated id overwrites the earlier
        // glyph.
        Glyph& glyph = font.glyphs[element.attribute("id").as_uint()];
        glyph.texture.page = picture.page;
        glyph.texture.region = {file.number(element, "x"), file.number(element, "y"),
                                file.number(element, "width"), file.number(element, "height")};
        glyph.texture.trimOffset = {file.number(element, "xoffset"), file.number(element, "yoffset")};
        glyph.advance = file.number(element, "xadvance");
    }
    // Without a kernings element the loop runs zero times, as a null pugixml node has no children.
    for (const pugi::xml_node element : file.root().child("kernings").children("kerning"))
        font.kernings[{element.attribute("first").as_uint(), element.attribute("second").as_uint()}] =
            file.number(element, "amount");
    return font;
}

BitmapFont BitmapFont::builtIn(const Texture& picture, const std::string& path) {
    return parse(picture, path, runtime().builtInFile(path));
}

} // namespace tindravel
