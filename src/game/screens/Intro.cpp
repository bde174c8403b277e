#include "game/screens/Intro.h"

#include <algorithm>
#include <array>

#include "display/DisplayImage.h"
#include "display/Stage.h"
#include "game/Constants.h"
#include "game/utility/HandleScale.h"
#include "runtime/Runtime.h"

namespace tindravel {

Intro::Intro() {
    const std::string path = "assets/builtin/intro/" + pictureName() + ".jpg";
    _page = stage().textureLoader.loadBytes(path, runtime().builtInFile(path));

    auto& image = add<DisplayImage>(Texture::whole(*_page, pictureName()));
    if (!Constants::IOS)
        image.setScale(HandleScale::SCREEN_HEIGHT / image.height());
    image.setPosition(
        {(HandleScale::SCREEN_WIDTH - image.width()) / 2, (HandleScale::SCREEN_HEIGHT - image.height()) / 2});
}

std::string Intro::pictureName() {
    // Outside iOS it is drawn as high as the screen, where a picture that needs no enlarging looks as a
    // larger one does: up to 768 pixels high, the 3 MiB of "IntroSD" instead of the 12 MiB of "IntroHD".
    constexpr int SD_HEIGHT = 768;
    if (HandleScale::SCALE_FACTOR == 3 && !Constants::IOS && HandleScale::SCREEN_HEIGHT <= SD_HEIGHT)
        return "IntroSD";
    if (HandleScale::SCALE_FACTOR != 2)
        return HandleScale::SCALE_FACTOR == 1 ? "IntroLD" : "IntroHD";
    if (!Constants::IOS)
        return "IntroSD";

    struct Picture {
        int width;
        const char* name;
    };
    constexpr std::array<Picture, 3> PICTURES{
        {{960, "IntroIPhone4"}, {1024, "IntroSD"}, {1136, "IntroIPhone5"}}};
    const auto misfit = [](const Picture& picture) {
        return std::abs(picture.width - HandleScale::SCREEN_WIDTH);
    };
    return std::ranges::min(PICTURES, {}, misfit).name;
}

} // namespace tindravel
