/*
 * Converts between the three units of the menus and builds their common parts: pictures, labels,
 * buttons and pipes. Design pixels count 1024 across any screen, asset pixels are those of the
 * loaded textures, and screen pixels are what nodes are placed in. dp() goes from design to
 * screen, and rapportoScale() is the scale that takes an asset picture to its design size on the
 * screen. The rest reads tapped buttons and keeps navigation from starting during a slide.
 */
#include "game/screens/MenuFrame.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"
#include "runtime/Text.h"

namespace tindravel {
namespace {

/// From the screen's bottom to the top edge of the main pipe.
constexpr double MAIN_PIPE_RISE = 162;
constexpr double NARROW_PIPE_SCALE = 0.53;
/// Where the centre lines of an elbow's two ends cross, from the top left of its picture.
constexpr double ELBOW_CORNER = 24;

} // namespace

double menuScaleFactor() {
    return HandleScale::SCALE_FACTOR / 2.0;
}

// On a screen 2048 wide with a factor of 1.5 this is 2 / 1.5 = 1.33, so a texture 150 pixels wide,
// 100 in design pixels, shows 200 wide.
double rapportoScale() {
    return dp(1) / menuScaleFactor();
}

double dp(double designPixels) {
    return designPixels * HandleScale::SCREEN_WIDTH / DESIGN_WIDTH;
}

Vec2 dp(Vec2 designPoint) {
    return {dp(designPoint.x), dp(designPoint.y)};
}

double designHeight() {
    return HandleScale::SCREEN_HEIGHT / dp(1);
}

double wholeFontSize(double designSize) {
    return std::floor(dp(designSize));
}

const Texture& uiTexture(std::string_view name) {
    return AssetsInit::uiTextureAtlas().texture(name);
}

DisplayImage& addPicture(DisplaySprite& parent, const Texture& texture, double scale) {
    auto& picture = parent.add<DisplayImage>(texture);
    picture.setScale(scale * rapportoScale());
    picture.touchable = false;
    return picture;
}

TextLabel& addLabel(DisplaySprite& parent, std::string text, double designSize) {
    auto& label = parent.add<TextLabel>(Vec2{}, std::move(text), MENU_FONT, wholeFontSize(designSize));
    label.hAlign = HAlign::Left;
    label.touchable = false;
    label.fitBoxToText();
    return label;
}

void centreAt(DisplayNode& node, Vec2 designPoint) {
    node.alignPivot();
    node.setPosition(dp(designPoint));
}

TouchButton& addPushButton(DisplaySprite& parent, std::string_view picture, std::function<void()> action) {
    auto& button = parent.add<TouchButton>(uiTexture(picture), Constants::COLOR_BUTTON_PRESS);
    button.setScale(rapportoScale());
    button.addEventListener(TouchButton::TRIGGERED, parent, std::move(action));
    return button;
}

TouchButton& addBackButton(NavigatorScreen& screen, const std::function<void()>& action) {
    screen.backKeyHandler = action;
    TouchButton& button = addPushButton(screen, "back", action);
    button.alignPivot(0, 1);
    button.setPosition(dp({10, designHeight() - 5}));
    return button;
}

std::optional<int> tappedNumber(const TouchEvent& event) {
    const auto* button = dynamic_cast<const TouchButton*>(event.target());
    if (!event.isRelease() || !button || !button->isReachable())
        return std::nullopt;
    const std::optional<double> number = parseNumber(button->label);
    // Tests the optional, not the number, so a label of 0 counts. A label that parseNumber()
    // cannot read gives nothing.
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

double mainPipeY() {
    const double thickness = uiTexture("TubiOrizz").height() / menuScaleFactor() * NARROW_PIPE_SCALE;
    // The constant fixes the pipe's top edge, and half the thickness leads down to its centre
    // line: with a height of 768 and a thickness of 40, 768 - 162 + 20 = 626.
    return designHeight() - MAIN_PIPE_RISE + thickness / 2;
}

DisplayImage& addHorizontalPipe(DisplaySprite& parent, double fromX, double toX, double y) {
    DisplayImage& pipe = addPicture(parent, uiTexture("TubiOrizz"), NARROW_PIPE_SCALE);
    // Stretches the length alone; the thickness keeps the scale that addPicture() set.
    pipe.setWidth(dp(toX - fromX));
    centreAt(pipe, {(fromX + toX) / 2, y});
    return pipe;
}

DisplayImage& addVerticalPipe(DisplaySprite& parent, double x, double fromY, double toY, PipeWidth width) {
    DisplayImage& pipe =
        addPicture(parent, uiTexture("TubiVert"), width == PipeWidth::Wide ? 1 : NARROW_PIPE_SCALE);
    pipe.setHeight(dp(toY - fromY));
    centreAt(pipe, {x, (fromY + toY) / 2});
    return pipe;
}

void addJoint(DisplaySprite& parent, Vec2 crossing) {
    centreAt(addPicture(parent, uiTexture("giunto1")), crossing);
}

DisplayImage& addElbow(DisplaySprite& parent, Vec2 corner) {
    DisplayImage& elbow = addPicture(parent, uiTexture("TuboCurvo1"));
    // The pivot is in the texture's own pixels, so 24 design pixels become 36 at a factor of 1.5.
    elbow.pivotX = elbow.pivotY = ELBOW_CORNER * menuScaleFactor();
    elbow.setPosition(dp(corner));
    return elbow;
}

void playClick() {
    engine().soundManager().startSound("soundMenu");
}

std::function<void()> clickThenGuarded(std::function<void()> action) {
    return [action = std::move(action)] {
        playClick();
        guardedAction(action);
    };
}

void guardedAction(const std::function<void()>& action) {
    if (HandleScreensMenu::isTransitionRunning())
        return;
    try {
        action();
    } catch (const FatalError&) {
        // Needs its own handler ahead of the next one, which would swallow any error derived from
        // std::exception.
        throw;
    } catch (const std::exception& error) {
        // Whatever the action did before it threw stays done.
        diagnostic("******** ERRORE SCREEN: SCREEN NON ANCORA PRONTO **********");
        diagnostic(error.what());
    }
}

} // namespace tindravel
