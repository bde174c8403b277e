/*
 * Builds the frame and the column once, then moves the column from a per-frame handler that exists
 * only between resetSlideshow() and stopSlideshow(). The reset measures the column, so it has to
 * come after createColumn(), which initialize() runs. Back asks for the main menu and ends the
 * scroll when the slide is over.
 */
#include "game/screens/HandleCreditsScreen.h"

#include "display/AssetRegistry.h"
#include "display/Stage.h"
#include "game/Constants.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleAssets.h"

namespace tindravel {
namespace {

// Design pixels.
constexpr double MIDDLE_X = 526;
constexpr double START_Y = 150;
// Counted in frames, not in time: at 60 frames a second the column climbs 30 design pixels a
// second.
constexpr double SCROLL_PER_FRAME = 0.5;
constexpr double SECTION_FONT_SIZE = 35;

constexpr Color ORANGE = 0xFF6600;

struct Section {
    const char* heading;
    const char* names;
};

/// They stand on the left and on the right in turn.
constexpr Section SECTIONS[] = {
    {"GAME DESIGN", "The Tindravel team"},
    {"PROGRAMMING", "The Tindravel team\nwith SDL, SDL_image, Box2D,\nFFmpeg, libpng, mpg123,\n"
                    "pugixml, nlohmann-json,\nlibsigc++, fmt and CLI11"},
    {"GRAPHICS", "The Tindravel team\nLeague Spartan typeface by\nThe League of Moveable Type"},
    {"MUSIC & SFX", "The Tindravel team\nwith the FluidR3 sound font"},
    {"MARKETING", "The Tindravel team"},
    {"TESTING & SUPPORT", "The Tindravel team\nwith GoogleTest"},
};

} // namespace

void HandleCreditsScreen::initialize() {
    addHorizontalPipe(*this, 0, BACK_PIPE_X);
    addVerticalPipe(*this, BACK_PIPE_X, 0, designHeight());
    addJoint(*this, {BACK_PIPE_X, mainPipeY()});
    createColumn();
    addChild(_creditsSprite);
    addBackButton(*this, [this] { onBackButton(); });
}

void HandleCreditsScreen::createColumn() {
    DisplaySprite& column = _creditsSprite;
    // Lower edge of the item placed last, in scaled units, while gaps and x are given in design
    // pixels. With dp(1) = 2 the logo starts at 20; if it is 300 high, `bottom` becomes 320 and
    // the version label starts at 320 + 50 = 370.
    double bottom = 0;
    // `side` is the share of the item's width that lies left of x.
    const auto stack = [&bottom](DisplayNode& item, double gap, double x = MIDDLE_X, double side = 0.5) {
        // The position places the pivot, so an item with side 0 starts at x and one with side 1
        // ends there. The bounds are read last, once both are set.
        item.alignPivot(side, 0);
        item.setPosition({dp(x), bottom + dp(gap)});
        bottom = item.bounds().bottom();
    };
    const auto addHeading = [&column](const char* text, double size) -> TextLabel& {
        TextLabel& heading = addLabel(column, text, size);
        heading.color = ORANGE;
        return heading;
    };

    DisplayImage& logo = addPicture(column, HandleAssets::assets().textureByName("mainImage"), 1 / 1.5);
    stack(logo, 10);
    stack(addLabel(column, "VERSION  " + Constants::APPLICATION_VERSION, 24), 25);
    stack(addPicture(column, uiTexture("logoHalvenmoor")), 75);
    bottom += dp(10);

    // Back to design pixels, as stack() scales x itself. The outer edges of the sections lie this
    // far to the left and right of the middle.
    const double halfWidth = logo.width() / dp(1);
    bool onRight = false;
    for (const auto& [heading, names] : SECTIONS) {
        const double edge = MIDDLE_X + (onRight ? halfWidth : -halfWidth);
        const double side = onRight ? 1 : 0;
        stack(addHeading(heading, SECTION_FONT_SIZE), 40, edge, side);
        TextLabel& lines = addLabel(column, names, SECTION_FONT_SIZE);
        lines.hAlign = onRight ? HAlign::Right : HAlign::Left;
        stack(lines, 10, edge, side);
        onRight = !onRight;
    }

    stack(addHeading("Powered By", 25), 50);
    // Both logos stand in one row: the second starts again from the height noted here. The first
    // ends at 521 and the second begins at 531, which leaves ten design pixels between them.
    const double aboveLogos = bottom;
    stack(addPicture(column, uiTexture("logoPowered1")), 15, MIDDLE_X - 5, 1);
    bottom = aboveLogos;
    stack(addPicture(column, uiTexture("logoPowered2")), 15, MIDDLE_X + 5, 0);
}

void HandleCreditsScreen::resetSlideshow() {
    // Drops the handler of an earlier start, so that a repeated call does not move the column
    // twice a frame.
    stopSlideshow();
    _creditsSprite.y = dp(START_Y);
    stage().enterFrame.add(*this, [this, length = _creditsSprite.localBounds().bottom()](double) {
        _creditsSprite.y -= dp(SCROLL_PER_FRAME);
        // The last line has left at the top, so the column's top goes to the lower edge of the
        // stage. With dp(1) = 1 and a length of 1000, the first pass takes (150 + 1000) / 0.5 =
        // 2300 frames.
        if (_creditsSprite.y + length <= 0)
            _creditsSprite.y = stage().stageHeight;
    });
}

void HandleCreditsScreen::stopSlideshow() {
    stage().enterFrame.remove(*this);
}

void HandleCreditsScreen::onBackButton() {
    playClick();
    HandleScreensMenu::backMenu().visible = true;
    MainMenuScreen::open();
    // The credits are still in sight while they slide out, so they keep scrolling until then.
    owner().slideFinished.addOnce(*this, [this] { stopSlideshow(); });
}

} // namespace tindravel
