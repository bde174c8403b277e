// A picture. Its own space is the texture's untrimmed frame, with the origin at the top left.
#pragma once

#include "display/DisplayNode.h"
#include "display/Texture.h"

namespace tindravel {

class DisplayImage : public DisplayNode {
public:
    explicit DisplayImage(Texture texture = {}) : _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    /// The image takes the new texture's size; its pivot and scale stay.
    void setTexture(const Texture& texture) { _texture = texture; }

    std::optional<Rect> extent(const Matrix& matrix) const override;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    Texture _texture;
};

} // namespace tindravel
