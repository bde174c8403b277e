// The start-up picture: the one of the five built-in pictures that suits the screen, centred on it.
#pragma once

#include <string>

#include "display/DisplaySprite.h"
#include "display/Texture.h"

namespace tindravel {

class Intro : public DisplaySprite {
public:
    Intro();

    /// As "IntroHD".
    static std::string pictureName();

private:
    Owned<TexturePage> _page;
};

} // namespace tindravel
