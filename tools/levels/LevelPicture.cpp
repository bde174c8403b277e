/*
 * Draws pictures by running the real level, framing the whole stage with its camera and laying
 * lines and words over it before a screenshot. The order matters: the playthrough must exist
 * before the camera is moved, and the camera must be in place before the overlay reads it. A
 * contact sheet first saves each level's picture, with its solution's path, to a temporary file,
 * then opens a separate game whose stage holds the pictures and captions.
 */
#include "levels/LevelPicture.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "display/DisplayImage.h"
#include "display/DisplayShapes.h"
#include "display/Stage.h"
#include "display/TextLabel.h"
#include "driver/LevelPlay.h"
#include "game/Constants.h"
#include "game/levels/ALevel.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/utility/HandleScale.h"
#include "levels/Playthrough.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

constexpr Color SWITCH_LINK = 0xFF66CC;
constexpr Color TELEPORTER_LINK = 0x66AAFF;
constexpr Color PLATFORM_TRAVEL = 0xFF8866;
constexpr Color ORBIT = 0x99DDFF;
constexpr Color SOLUTION = 0xFFF0A0;
/// A longer step than any flight makes in a frame is a teleport.
constexpr double LONGEST_STEP = 30;

/// Draws in layout units over the running level.
class Overlay {
public:
    // The layer takes over the camera's position and zoom once, so that its children can use
    // layout units. If the camera moved afterwards, the overlay would no longer fit the level.
    Overlay() : _layer(stage().add<DisplaySprite>()) {
        const SceneCamera& camera = builtLevel()->camera();
        _layer.setPosition(camera.worldToScreen({0, static_cast<double>(Constants::OFFSET_Y)}));
        _layer.setScale(camera.shownZoom() * HandleScale::SCALE_FACTOR);
    }

    void line(Vec2 from, Vec2 to, Color color, double alpha, double width) {
        // The quad starts at one end and is turned towards the other; the pivot at half its width
        // centres its thickness on the line.
        auto& quad = _layer.add<DisplayQuad>(distance(from, to), width, color);
        quad.pivotY = width / 2;
        quad.setPosition(from);
        quad.rotation = (to - from).angle();
        quad.alpha = alpha;
    }

    void text(Vec2 centre, const std::string& words, double size) {
        _layer.add<TextLabel>(Vec2{}, words, "GROBOLD", size).setPosition(centre);
    }

private:
    DisplaySprite& _layer;
};

void showWholeStage() {
    constexpr double MARGIN = 14;
    const double scale = HandleScale::SCALE_FACTOR;
    // The margin of 14 layout units on each side leaves room for the grid's numbers, which stand
    // outside the stage.
    const Rect view{-MARGIN * scale, Constants::OFFSET_Y - MARGIN * scale,
                    (Constants::STAGE_WIDTH + 2 * MARGIN) * scale,
                    (Constants::STAGE_HEIGHT + 2 * MARGIN) * scale};
    const Vec2 centre = view.centre();
    ALevel& level = *builtLevel();
    level.camera().setUpCamera(centre, {stage().stageWidth / 2, stage().stageHeight / 2}, view, {1, 1});
    // Naming GameState calls its own update, not an override in the level, and with no time
    // passing.
    level.GameState::update(0);
    level.camera().follow(*level.objectList().front());
    HandleScreensMenu::screenNavigator().visible = false;
}

void drawLinks(Overlay& overlay, const LevelPlan& plan) {
    for (const Piece& piece : plan.pieces) {
        for (const std::string& name : LevelPlan::references(piece))
            if (const Piece* target = plan.find(name))
                overlay.line(piece.centre, target->centre,
                             piece.type == "SwitchOnOff" ? SWITCH_LINK : TELEPORTER_LINK, 0.35, 0.8);
        // The game's own orbit flickers, and may be dark in the one frame that is drawn here.
        if (piece.type == "GravitalFocus") {
            const auto rim = [&piece](int degrees) {
                return piece.centre + Vec2::polar(piece.size.x / 2, toRadians(degrees));
            };
            // Makes 36 dashes, each 6 degrees long with a gap of 4.
            for (int degrees = 0; degrees < 360; degrees += 10)
                overlay.line(rim(degrees), rim(degrees + 6), ORBIT, 0.6, 1.2);
        }
        if (piece.type == "MyMovingPlatform") {
            // A coordinate that is not given falls back to the centre: with the centre at (100,
            // 50) and only endX set, to 200, the line runs from (100, 50) to (200, 50).
            const auto point = [&piece](const char* x, const char* y) {
                return Vec2{piece.params.valueOr(x, piece.centre.x), piece.params.valueOr(y, piece.centre.y)};
            };
            overlay.line(point("startX", "startY"), point("endX", "endY"), PLATFORM_TRAVEL, 0.6, 1.5);
        }
    }
}

void drawNotes(Overlay& overlay, const LevelPlan& plan) {
    constexpr int GRID = 50;
    for (int x = 0; x <= Constants::STAGE_WIDTH; x += GRID) {
        overlay.line({1.0 * x, 0}, {1.0 * x, Constants::STAGE_HEIGHT}, WHITE, 0.12, 0.6);
        overlay.text({1.0 * x, -3}, std::to_string(x), 8);
    }
    for (int y = 0; y <= Constants::STAGE_HEIGHT; y += GRID) {
        overlay.line({0, 1.0 * y}, {Constants::STAGE_WIDTH, 1.0 * y}, WHITE, 0.12, 0.6);
        overlay.text({-5, 1.0 * y}, std::to_string(y), 8);
    }
    for (const Piece& piece : plan.pieces)
        if (piece.type != "MyPlatform" && piece.type != "MyCoin" && piece.type != "Gravity")
            overlay.text(piece.centre + Vec2{0, 20}, piece.name, 8);
}

std::vector<Vec2> solutionPath(const LevelPlan& plan) {
    Playthrough playthrough(plan, TEST_SCREENS.front());
    try {
        // A solution file that cannot be read plays as an empty script.
        playthrough.play(readFile(plan.solutionPath(TEST_SCREENS.front().name)).value_or(""));
    } catch (const DriverError&) {
        // As far as it gets is what its designer needs to see.
    }
    return playthrough.path;
}

// Breaks at the last space that keeps a line within the limit: "one two three" at 7 becomes "one
// two" and "three". A word longer than the limit ends the breaking, and the rest stays on one
// line.
std::string brokenIntoLines(std::string text, std::size_t lineLength) {
    for (std::size_t start = 0; text.size() - start > lineLength;) {
        const std::size_t space = text.rfind(' ', start + lineLength);
        if (space == std::string::npos || space < start)
            break;
        text[space] = '\n';
        start = space + 1;
    }
    return text;
}

} // namespace

void drawLevel(const LevelPlan& plan, std::span<const DrawnPath> paths, bool withNotes,
               const std::string& file) {
    // Starts the level that the calls below reach through builtLevel and stage, so it has to live
    // until the shot.
    Playthrough playthrough(plan, TEST_SCREENS.front());
    showWholeStage();
    Overlay overlay;
    drawLinks(overlay, plan);
    // A step of 30 or more leaves a gap instead of a line across the stage. A single point draws
    // nothing.
    for (const DrawnPath& path : paths)
        for (std::size_t index = 1; index < path.points.size(); ++index)
            if (distance(path.points[index - 1], path.points[index]) < LONGEST_STEP)
                overlay.line(path.points[index - 1], path.points[index], path.color, path.alpha, path.width);
    if (withNotes)
        drawNotes(overlay, plan);
    playthrough.game().shot(file);
}

void drawContactSheet(std::span<const LevelPlan> plans, const std::string& file) {
    constexpr int PICTURE_WIDTH = 640, PICTURE_HEIGHT = 360, CAPTION_HEIGHT = 44, GAP = 6;
    const int count = static_cast<int>(plans.size());
    // Four levels make a square of two by two; otherwise up to three stand in a row. There must be
    // at least one level.
    const int columns = std::min(count, count == 4 ? 2 : 3);
    const auto pictureFile = [&file](const LevelPlan& plan) {
        return fmt::format("{}.{}.png", file, plan.number);
    };
    // Each solution's playthrough is over before drawLevel starts its own, and all of them before
    // the sheet's game begins.
    for (const LevelPlan& plan : plans)
        drawLevel(plan, std::array{DrawnPath{solutionPath(plan), SOLUTION, 0.8, 2}}, false,
                  pictureFile(plan));

    HeadlessOptions options;
    options.appDir = plans.front().appFolder;
    // Five levels give 3 columns and 2 rows: 3 * 646 + 6 = 1944 wide and 2 * 404 + 6 = 814 high.
    options.screen = {columns * (PICTURE_WIDTH + GAP) + GAP,
                      (count + columns - 1) / columns * (PICTURE_HEIGHT + CAPTION_HEIGHT) + GAP};
    HeadlessGame game(options);
    stage().add<DisplayQuad>(stage().stageWidth, stage().stageHeight, 0x14121C);
    // The textures are made from these pages, which are kept until the shot is taken.
    std::vector<Owned<TexturePage>> pages;
    for (int index = 0; const LevelPlan& plan : plans) {
        // With three columns, the fifth picture has index 4, so column 1 and row 1, and its corner
        // is at (652, 410).
        const Vec2 corner{GAP + 1.0 * (index % columns) * (PICTURE_WIDTH + GAP),
                          GAP + 1.0 * (index / columns) * (PICTURE_HEIGHT + CAPTION_HEIGHT)};
        ++index;
        pages.push_back(stage().textureLoader.loadFile(pictureFile(plan)));
        auto& picture = stage().add<DisplayImage>(Texture::whole(*pages.back(), plan.name()));
        picture.setPosition(corner);
        picture.setScale(PICTURE_WIDTH / picture.width());
        stage()
            .add<TextLabel>(Vec2{PICTURE_WIDTH, CAPTION_HEIGHT},
                            brokenIntoLines(fmt::format("{}. {}", plan.number, plan.idea), 84), "GROBOLD", 14)
            .setPosition(corner + Vec2{0, PICTURE_HEIGHT});
    }
    game.shot(file);
    for (const LevelPlan& plan : plans)
        std::remove(pictureFile(plan).c_str());
}

} // namespace tindravel
