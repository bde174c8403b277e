/*
 * Lays text out once, when it is set, and scales and aligns it each time it is drawn. The layout
 * is kept in the font's own pixels, so font size, box and alignment can change without setting the
 * text again. Glyphs point at textures inside the registered font, which has to outlive the label.
 */
#include "display/TextLabel.h"

#include <algorithm>
#include <bit>

#include "display/DrawList.h"
#include "display/Stage.h"

namespace tindravel {
namespace {

// Each leading byte starts a character and each continuation byte adds six bits: 0xC3 gives 3,
// then 0xA9 adds 0x29, which makes 0xE9. Malformed input is not reported.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | bits;
        else
            characters.push_back(bits);
    }
    return characters;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
double shareBefore(Align align) {
    // Relies on the order of both enums: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

} // namespace

TextLabel::TextLabel(Vec2 boxSize, std::string text, std::string_view fontName, double fontSize,
                     Color textColor)
    : boxSize(boxSize), fontSize(fontSize), _font(stage().font(fontName)) {
    color = textColor;
    setText(std::move(text));
}

void TextLabel::setText(std::string text) {
    _text = std::move(text);
    // There is always at least one line, even for empty text; textSize dereferences the widest
    // line without a check.
    _lines.assign(1, {});
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(_text)) {
        if (character == '\n') {
            _lines.emplace_back();
        } else if (const auto glyph = _font.glyphs.find(character); glyph != _font.glyphs.end()) {
            Line& line = _lines.back();
            // Kerning shifts the pen before the glyph is placed: at width 20, a kerning of -2 and
            // an advance of 11 put it at 18 and leave the width at 29.
            if (const auto kerning = _font.kernings.find({previous, character});
                kerning != _font.kernings.end())
                line.width += kerning->second;
            line.glyphs.push_back({&glyph->second.texture, line.width});
            line.width += glyph->second.advance;
        }
        previous = character;
    }
}

Vec2 TextLabel::textSize() const {
    const double widest = std::ranges::max_element(_lines, {}, &Line::width)->width;
    return Vec2{widest, static_cast<double>(_lines.size()) * _font.lineHeight} * (fontSize / _font.size);
}

std::optional<Rect> TextLabel::extent(const Matrix& matrix) const {
    return enclosing(matrix.cornersOf({0, 0, boxSize.x, boxSize.y}));
}

void TextLabel::draw(DrawList& list, const DrawState& state) const {
    const double scale = fontSize / _font.size;
    // Spare room may be negative: text 140 high, centred in a box of 100, starts at -20 and runs
    // over equally at both ends.
    double top = (boxSize.y - textSize().y) * shareBefore(vAlign);
    for (const Line& line : _lines) {
        const double left = (boxSize.x - line.width * scale) * shareBefore(hAlign);
        for (const auto& [texture, penX] : line.glyphs)
            if (const Rect ink = texture->drawnRect(); ink.width > 0)
                list.addTexture(state, *texture,
                                {left + (penX + ink.x) * scale, top + ink.y * scale, ink.width * scale,
                                 ink.height * scale});
        top += _font.lineHeight * scale;
    }
}

} // namespace tindravel
