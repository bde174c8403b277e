// Text in a font that is registered with the stage, aligned within a box whose top left corner is
// the origin. Lines break at '\n' only, and text larger than its box runs over instead of being cut.
// The node's bounds are the box, its `color` is the text's, and characters the font lacks are left out.
#pragma once

#include <vector>

#include "display/BitmapFont.h"
#include "display/DisplayNode.h"

namespace tindravel {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextLabel : public DisplayNode {
public:
    /// The text is UTF-8. Throws FatalError when no font of that name is registered.
    TextLabel(Vec2 boxSize, std::string text, std::string_view fontName, double fontSize,
              Color textColor = WHITE);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// What the text takes at the current font size, in the label's own space.
    Vec2 textSize() const;
    /// Makes the box just hold the text.
    void fitBoxToText() { boxSize = textSize(); }

    std::optional<Rect> extent(const Matrix& matrix) const override;

    Vec2 boxSize;
    double fontSize;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    // In pixels of the font's picture.
    struct PlacedGlyph {
        const Texture* texture;
        double penX;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        double width = 0;
    };

    const BitmapFont& _font;
    std::string _text;
    std::vector<Line> _lines;
};

} // namespace tindravel
