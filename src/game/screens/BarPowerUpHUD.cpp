/*
 * Runs the bar through a level: the icon opens the fan, a tap in the fan changes the choice and
 * closes it, and the confirm button arms the choice or takes it back. Locking the bar greys it,
 * unless a confirmed effect is armed; then the confirm button stays live to end that effect. The
 * flags for locked, killed, confirmed and activated decide what a press may do, and reset puts
 * them back for the next level.
 */
#include "game/screens/BarPowerUpHUD.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/levels/ALevel.h"
#include "game/powerUp/APUEffect.h"
#include "game/powerUp/FireBall.h"
#include "game/powerUp/PortalGun.h"
#include "game/powerUp/TrajectoryProjector.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

/// The finger goes to and fro between two points, which the scale factor multiplies.
struct BarPowerUpHUD::FingerPath {
    Vec2 start;
    Vec2 end;

    static FingerPath atIcon() { return {{29, -35}, {36, -42}}; }
    static FingerPath atConfirm() { return {{22, -75}, {29, -84}}; }
    static FingerPath atFanButton(int index) {
        const double x = std::array{75, 115, 150, 195}.at(index);
        return {{x, -33}, {x + 5, -40}};
    }
};

namespace {

constexpr double ICON_SCALE = 0.9;
constexpr Color LOCKED_GREY = 0x797979;

/// The power-up that the current level teaches; -1 for none.
int taughtPowerUp() {
    // The place in this list is the power-up's index: level 29 stands second and so teaches number
    // 1.
    constexpr std::array TUTORIAL_LEVELS{15, 29, 57, 85};
    const auto found = std::ranges::find(TUTORIAL_LEVELS, GameData::CURRENT_LEVEL);
    return found == TUTORIAL_LEVELS.end() ? -1 : static_cast<int>(found - TUTORIAL_LEVELS.begin());
}

// Gives null when the level holds no power-up or one of another kind, so callers test presence and
// kind at once.
template <class Kind>
Kind* armed() {
    return dynamic_cast<Kind*>(runningLevel().curPowerUP());
}

/// The bar stays unlocked when a catapult point lets go of a bulb that was never launched from it.
bool isBulbFlying() {
    return runningLevel().statoGioco() == STATO_VOLO;
}

} // namespace

BarPowerUpHUD::BarPowerUpHUD()
    : _buttonConferm(_containerMenu.add<TouchButton>(uiTexture("pUpInactive"))),
      _curPU_Icon(_containerMenu.add<TouchButton>(uiTexture("superpower_ingameOn"))),
      _imageFingerPU(_containerMenu.add<DisplayImage>(uiTexture("fingerPu"))) {
    const double scale = HandleScale::SCALE_FACTOR;
    for (int index = 0; TouchButton * button : _vectorButton) {
        button->setScale(0.85);
        button->x = 50 * scale + index++ * (23 * scale + std::floor(button->width()) / 2);
        // Matches _isOpen being false. setFanOpen(false) would return at once here, so the closed
        // look is set by hand.
        button->alpha = 0;
        button->touchable = false;
    }

    _buttonConferm.label = "confermated";
    _buttonConferm.setScale(0.8);
    _buttonConferm.setPosition(Vec2{-15, -65} * scale);
    _buttonConferm.addEventListener(TouchButton::TRIGGERED, *this, [this] { onPressConferm(); });

    _curPU_Icon.label = "IconPU_Selected";
    _curPU_Icon.alignPivot();
    _curPU_Icon.addEventListener(TouchButton::TRIGGERED, *this, [this] { onPressIcon(); });

    _imageFingerPU.alignPivot();
    _imageFingerPU.rotation = PI / 4;
    _imageFingerPU.visible = _imageFingerPU.touchable = false;
}

void BarPowerUpHUD::reset() {
    _PU_Activated = _puConfermated = _killed = false;
    _enabled = _showTutorialPU = true;
    // A cloud merge may have brought power-ups since the last level.
    updateAvailableBarPU();
    animationClock().removeTweens(_curPU_Icon);
    _curPU_Icon.alpha = 1;
    _curPU_Icon.setScale(ICON_SCALE);
    setFanOpen(false);
    setUsable(true);
    // A press may have switched touches off, and setFanOpen does not bring them back if the fan
    // was already closed.
    _containerMenu.touchable = true;
    runningLevel().showBulbAs(BULB_IDLE);
}

void BarPowerUpHUD::setPU(int id) {
    _buttonConferm.visible = id >= 0;
    _curPU_Icon.setPicture(uiTexture(id >= 0 ? std::to_string(id) : "superpower_ingameOn"));
    _curPU_Icon.alignPivot();
}

void BarPowerUpHUD::hideButtonConferm() {
    choose(-1);
}

void BarPowerUpHUD::disableBarPU_HUD() {
    _enabled = false;
    setFanOpen(false);
    // An armed effect skips setUsable(false), which would make the confirm button deaf just when
    // it has to serve as the stop button.
    if (_puConfermated && armed<APUEffect>())
        _PU_Activated = true;
    else
        setUsable(false);
}

void BarPowerUpHUD::enableBarPU_HUD() {
    if (isPowerUpInUse())
        return;
    _enabled = true;
    setUsable(true);
}

// A projector counts as used once confirmed, an effect once disableBarPU_HUD has marked it, a fire
// ball once fired, and a portal gun once its teleport is placed.
bool BarPowerUpHUD::isPowerUpInUse() const {
    if (_puConfermated && (_PU_Activated || armed<TrajectoryProjector>()))
        return true;
    if (const auto* fireBall = armed<FireBall>())
        return fireBall->isFired();
    const auto* gun = armed<PortalGun>();
    return gun && gun->teleportPosizionato;
}

void BarPowerUpHUD::killBarPU_HUD() {
    _killed = true;
    setFanOpen(false);
    _curPU_Icon.alpha = 1;
    _curPU_Icon.setScale(ICON_SCALE);
    setUsable(false);
    _buttonConferm.visible = false;
}

void BarPowerUpHUD::setUsable(bool usable) {
    showConferm(false);
    _buttonConferm.touchable = usable;
    _buttonConferm.alpha = usable ? 1 : 0.5;
    // A killed bar keeps its grey icon even if the level enables it again.
    const bool lit = usable && !_killed;
    _curPU_Icon.color = lit ? WHITE : LOCKED_GREY;
    _curPU_Icon.downSkin.color = lit ? Constants::COLOR_BUTTON_PRESS : WHITE;
}

void BarPowerUpHUD::showConferm(bool on) {
    _buttonConferm.setPicture(uiTexture(on ? "pUpActive" : "pUpInactive"));
}

void BarPowerUpHUD::onPressIcon() {
    if (!_enabled)
        return;
    // The finger is aimed at the next step, so _isOpen is read before the toggle: an open fan is
    // about to close, which leads back to the icon, and a closed one is about to open, which leads
    // to the taught button.
    if (taughtPowerUp() >= 0)
        pointFinger(_isOpen ? FingerPath::atIcon() : FingerPath::atFanButton(taughtPowerUp()));
    if (_killed)
        return;
    playClick();
    _containerMenu.touchable = false;
    setFanOpen(!_isOpen);
}

void BarPowerUpHUD::setFanOpen(bool open) {
    if (std::exchange(_isOpen, open) == open)
        return;
    for (int index = 0; TouchButton * button : _vectorButton) {
        animationClock().removeTweens(*button);
        button->touchable = open;
        button->alpha = open ? 0 : 1;
        // Opening brings the buttons in one after another: the fourth waits 0.4 s, fades for 0.4 s
        // and ends last, at 0.8 s. Closing fades all together in 0.25 s. Either way the last
        // button's tween turns touches on again.
        ValueTween& fade = open ? animationClock().tween(*button, 0.4).fadeTo(1).delay(0.1 * ++index)
                                : animationClock().tween(*button, 0.25).fadeTo(0);
        if (button == _vectorButton.back())
            fade.completed.add(*this, [this] { _containerMenu.touchable = true; });
    }
}

void BarPowerUpHUD::selectPowerUp(int indexPowerUp) {
    if (_killed)
        return;
    _containerMenu.touchable = false;
    playClick();
    setFanOpen(false);
    // Tested after the fan closes, so a tap on a locked power-up still closes it but leaves the
    // choice as it was.
    if (!isAvailable(indexPowerUp)) {
        diagnostic("Power up non disponibile");
        return;
    }
    if (isBulbFlying())
        return;

    ALevel& level = runningLevel();
    // Must be read before choose overwrites the old index.
    const bool isNew = indexPowerUp != GameData::INDEX_CURRENT_POWERUP;
    choose(isNew ? indexPowerUp : -1);
    level.setStatoGioco(STATO_CATAPULTA);
    level.getHeroGraphic().showFulminiPU(false);
    if (!isNew)
        level.showBulbAs(BULB_IDLE);
    pointFinger(isNew && indexPowerUp == taughtPowerUp() ? FingerPath::atConfirm() : FingerPath::atIcon());
}

void BarPowerUpHUD::choose(int indexPowerUp) {
    _puConfermated = false;
    showConferm(false);
    GameData::INDEX_CURRENT_POWERUP = indexPowerUp;
    setPU(indexPowerUp);
}

void BarPowerUpHUD::onPressConferm() {
    if (_PU_Activated) {
        runningLevel().getHeroGraphic().showFulminiPU(false);
        // The cast relies on the level still holding the effect that disableBarPU_HUD found when
        // it set _PU_Activated.
        armed<APUEffect>()->killEffect();
        showConferm(false);
    } else if (!isBulbFlying()) {
        _puConfermated ? unconfirm() : confirm();
    }
}

void BarPowerUpHUD::confirm() {
    ALevel& level = runningLevel();
    _puConfermated = true;
    hideFinger();
    // The exchange stands last, so the hint is used up only when the other conditions hold, and
    // then not repeated until reset.
    if (level.isTutorialPowerUP() && GameData::INDEX_CURRENT_POWERUP == taughtPowerUp() &&
        std::exchange(_showTutorialPU, false))
        level.showTutorial();
    engine().soundManager().startSound("soundConfermaPowerup");
    level.setPowerUp();
    if (!level.firstLaunch())
        level.getHeroGraphic().showFulminiPU(true);
    showConferm(true);
}

// The choice itself stays, so the next press of the button can arm it again.
void BarPowerUpHUD::unconfirm() {
    ALevel& level = runningLevel();
    _puConfermated = false;
    engine().soundManager().startSound("soundFinePowerup");
    level.setStatoGioco(STATO_CATAPULTA);
    level.showBulbAs(level.firstLaunch() ? BULB_IDLE : BULB_BULLET_TIME);
    level.getHeroGraphic().showFulminiPU(false);
    showConferm(false);
}

void BarPowerUpHUD::showFinger() {
    _imageFingerPU.visible = true;
    pointFinger(FingerPath::atIcon());
}

void BarPowerUpHUD::hideFinger() {
    _imageFingerPU.visible = false;
    // The tween repeats endlessly and would otherwise go on moving the hidden picture.
    _tweenFinger.leaveClock();
}

// Does nothing while the finger is hidden, so callers need not ask whether it is in use;
// showFinger has to make it visible first.
void BarPowerUpHUD::pointFinger(const FingerPath& path) {
    if (!_imageFingerPU.visible)
        return;
    const Vec2 end = path.end * HandleScale::SCALE_FACTOR;
    _imageFingerPU.setPosition(path.start * HandleScale::SCALE_FACTOR);
    _tweenFinger.reset(_imageFingerPU, 0.5).moveTo(end.x, end.y).repeat(ValueTween::ENDLESS, true);
    animationClock().add(_tweenFinger);
}

} // namespace tindravel
