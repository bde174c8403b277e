// What all screens outside the play field are made of. They are laid out in design pixels, in which
// every screen is 1024 wide; the functions here take design pixels and place nodes in screen pixels.
// Each add... function makes a child that `parent` owns.
#pragma once

#include <functional>

#include "display/TextLabel.h"
#include "game/screens/HandleScreensMenu.h"
#include "ui/TouchButton.h"

namespace tindravel {

inline constexpr double DESIGN_WIDTH = 1024;
inline constexpr std::string_view MENU_FONT = "GROBOLD";
inline constexpr const char* MENU_MUSIC = "soundtrackMenu";

/// The scale at which a picture of the running asset set has its design size.
double rapportoScale();
/// Pixels of the running asset set to a design pixel: 0.5, 1 or 1.5.
double menuScaleFactor();
/// Design pixels to screen pixels.
double dp(double designPixels);
Vec2 dp(Vec2 designPoint);
/// The screen's height in design pixels.
double designHeight();
/// A font size in design pixels to whole screen pixels.
double wholeFontSize(double designSize);

const Texture& uiTexture(std::string_view name);
/// Untouchable, at `scale` times its design size.
DisplayImage& addPicture(DisplaySprite& parent, const Texture& texture, double scale = 1);
/// Untouchable, white and left aligned, in a box that just holds the text.
TextLabel& addLabel(DisplaySprite& parent, std::string text, double designSize);
/// Makes the node's middle its pivot and puts that at a design point.
void centreAt(DisplayNode& node, Vec2 designPoint);

/// Shows a picture of the UI atlas at its design size, darker while pressed. It plays no click itself.
TouchButton& addPushButton(DisplaySprite& parent, std::string_view picture, std::function<void()> action);
/// In the bottom left corner. The device's back key gets the same action.
TouchButton& addBackButton(NavigatorScreen& screen, const std::function<void()>& action);
/// For grids of buttons: the number in the label of the button on which a finished touch began.
std::optional<int> tappedNumber(const TouchEvent& event);

// Pipes are placed by their centre lines.
/// The upright pipe on which the Back button sits.
inline constexpr double BACK_PIPE_X = 60;
enum class PipeWidth { Narrow, Wide };
/// The height at which the long horizontal pipe runs from screen to screen.
double mainPipeY();
DisplayImage& addHorizontalPipe(DisplaySprite& parent, double fromX, double toX, double y = mainPipeY());
DisplayImage& addVerticalPipe(DisplaySprite& parent, double x, double fromY, double toY,
                              PipeWidth width = PipeWidth::Narrow);
void addJoint(DisplaySprite& parent, Vec2 crossing);
/// Bends a pipe that comes from below towards the right. Pipes end ELBOW_REACH short of `corner`.
DisplayImage& addElbow(DisplaySprite& parent, Vec2 corner);
inline constexpr double ELBOW_REACH = 46;

void playClick();
/// Runs a navigation unless a slide is under way. An error in it, short of a FatalError, ends it with
/// a diagnostic line.
void guardedAction(const std::function<void()>& action);
/// For a button that clicks even during a slide.
std::function<void()> clickThenGuarded(std::function<void()> action);

/// Switches to a screen and undoes the hiding that a level's start or end may have left on it.
template <class Screen>
Screen& openScreen(std::string_view id) {
    auto& screen = HandleScreensMenu::screenNavigator().switchToScreen<Screen>(id);
    screen.visible = true;
    screen.alpha = 1;
    return screen;
}

} // namespace tindravel
