// A window without a display, with a stage to draw into it and a way to read its pixels back.
#pragma once

#include <thread>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "display/DisplayImage.h"
#include "display/DrawList.h"
#include "display/Stage.h"
#include "host/pictures/PictureLoader.h"
#include "host/window/Window.h"
#include "support/TestRuntime.h"

namespace tindravel {

MATCHER_P(IsColor, expected, "") {
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <=
               4;
    });
}

struct WindowTest : testing::Test {
    /// A sheet of 32 x 16: red on the left, half-transparent green on the right.
    WindowTest() {
        const SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect left{0, 0, 16, 16};
        SDL_FillRect(pixels.get(), nullptr, 0x8000FF00);
        SDL_FillRect(pixels.get(), &left, 0xFFC80000);
        IMG_SavePNG(pixels.get(), sheetFile.c_str());
        sheet = pictures.loadFile(sheetFile);
    }

    DisplayImage& addHalf(int half, Vec2 position) {
        auto& image =
            root.add<DisplayImage>(Texture{"half", sheet.get(), {16.0 * half, 0, 16, 16}, {}, {16, 16}});
        image.setPosition(position);
        return image;
    }

    Color drawnAt(int x, int y, VideoPlayback* video = nullptr) {
        root.drawFrame(list);
        window.draw(list, video);
        const SdlSurface frame = window.readPixels();
        const auto* pixel = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch + x * 3;
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// For what goes on in the background, or in real time.
    bool runUntil(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            game.runFrames(1);
        }
        return condition();
    }

    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    TestRuntime game;
    std::string sheetFile = game.device.data / "sheet.png";
    Owned<TexturePage> sheet;
    Stage root{pictures, 200, 100};
    DrawList list;
};

} // namespace tindravel
