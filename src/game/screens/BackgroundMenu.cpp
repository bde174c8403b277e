/*
 * Draws the menu backdrop and sends silhouettes over it as a relay. Each displayed frame moves the
 * leader; once that has passed the middle of the picture, the next in turn moves too, and it takes
 * the lead when the first has left the picture. The one that left goes back to its start outside
 * the edge, and the turns wrap round, so the parade has no end.
 */
#include "game/screens/BackgroundMenu.h"

#include "display/Stage.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

constexpr Vec2 STEP{0.5, 0.22}; // pixels a frame, times the scale factor
/// Wider screens show the picture's middle band instead of its top.
constexpr double CENTRED_FROM_RATIO = 1.6;

bool isUpper(std::size_t turn) {
    return turn % 2 == 0;
}

} // namespace

DisplayImage& BackgroundMenu::addBackdrop(DisplaySprite& parent) {
    auto& picture = parent.add<DisplayImage>(AssetsInit::backgroundTexture());
    // A screen squarer than the picture crops its sides instead of leaving a gap.
    picture.setScale(std::max(stage().stageWidth / picture.width(), stage().stageHeight / picture.height()));
    // The scaled picture may be higher than the screen: 1000 pixels on a screen of 800 give y =
    // -100, which cuts as much at the top as at the bottom.
    if (HandleScale::ASPECT_RATIO > CENTRED_FROM_RATIO)
        picture.y = -std::floor((picture.height() - stage().stageHeight) / 2);
    picture.blendMode = BlendMode::None;
    picture.touchable = false;
    return picture;
}

BackgroundMenu::BackgroundMenu() {
    touchable = false;
    const Rect picture = addBackdrop(*this).bounds();
    _size = {picture.width, picture.height};
    addChild(_shadowLayer);

    const double bySet = 3.0 * HandleScale::SCALE_FACTOR;
    // Neighbours belong to the upper and the lower chain by turns. The count must stay even, or
    // two of the upper chain would follow each other where the parade wraps round.
    const std::pair<const char*, double> parade[] = {
        {"bulbShadow", 8},  {"caterpillarShadow", 6}, {"bulbettaShadow", bySet},    {"teslaShadow", 8},
        {"ragnoShadow", 8}, {"bulbettaShadow", 6},    {"pescePallaShadow", bySet},  {"bulbShadow", 8},
        {"teslaShadow", 8}, {"pescePallaShadow", 6},  {"caterpillarShadow", bySet}, {"ragnoShadow", 8},
    };
    for (const auto& [name, scale] : parade) {
        _shadows.push_back(&addPicture(_shadowLayer, uiTexture(name), scale));
        _shadows.back()->alignPivot();
        sendToStart(_shadows.size() - 1);
    }
    // The first leader starts with its middle on the corner, so part of it shows at once.
    _shadows.front()->setPosition({0, 0});

    stage().enterFrame.add(*this, [this](double) {
        if (_moving)
            step();
    });
}

void BackgroundMenu::showShadows() {
    _shadowLayer.visible = true;
    playAnimations();
}

void BackgroundMenu::hideShadows() {
    _shadowLayer.visible = false;
    stopAnimations();
}

// With the pivot in the middle, a shadow of 200 by 100 goes to (-100, -50) in the upper chain or
// to (-100, 50) in the lower, in both cases just left of the edge.
void BackgroundMenu::sendToStart(std::size_t turn) {
    DisplayImage& shadow = *_shadows[turn];
    shadow.setPosition(Vec2{-shadow.width(), isUpper(turn) ? -shadow.height() : shadow.height()} / 2);
}

void BackgroundMenu::step() {
    const auto drift = [this](std::size_t turn) {
        _shadows[turn]->setPosition(_shadows[turn]->position() + STEP * HandleScale::SCALE_FACTOR);
    };
    const std::size_t follower = (_leader + 1) % _shadows.size();
    const Rect leader = _shadows[_leader]->bounds();

    // The upper chain is timed by its way across, the lower by its way down.
    if (isUpper(_leader) ? leader.centre().x > _size.x / 2 : leader.centre().y > _size.y / 2)
        drift(follower);
    if (leader.x >= _size.x || leader.y >= _size.y)
        sendToStart(std::exchange(_leader, follower));
    drift(_leader);
}

} // namespace tindravel
