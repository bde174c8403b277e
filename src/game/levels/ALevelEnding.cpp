// What the bulb's contacts mean, and how a level is won and lost.
#include "game/levels/ALevel.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MyPlatform.h"
#include "game/gameElementsPhysics/ObloEnd.h"
#include "game/powerUp/APowerUp.h"
#include "game/screens/EndGameScreen.h"
#include "game/screens/HudMenuScreen.h"
#include "game/screens/ScoreBoard.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleDataScore.h"
#include "game/utility/HandleSoundtracks.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace tindravel {

namespace {

// From the end of play to the end screen.
constexpr double WIN_DELAY_MS = 500;
constexpr double OUT_OF_BOUNDS_DELAY_MS = 300;
constexpr double DEFEAT_DELAY_MS = 1000;
constexpr double DEFEAT_JINGLE_DELAY_MS = 500;

constexpr double BROKEN_BULB_SPEED = 3; // At scale factor 1.
// Taken off for each further hit on the same piece, so three repeats bring the volume from 1
// through 0.6 and 0.2 to 0.
constexpr double REPEATED_IMPACT_FADE = 0.4;
constexpr double FREEZE_STEP = 0.0001;
constexpr double FREEZE_SECONDS = 1;

// Pairs a piece's picture with its impact sound. The name must match exactly, and a picture
// without a row makes no sound.
struct ImpactSound {
    std::string_view picture;
    const char* sound;
};

constexpr ImpactSound IMPACT_SOUNDS[] = {
    {"metal", "metal"},
    {"angolo", "metal"},
    {"pale", "metal"},
    {"vetro", "vetro"},
};

void duckMusic() {
    HandleSoundtracks::tweenSoundTrack(true, 0.3, 0.7);
}

} // namespace

// Once the end is decided, names are still recorded but nothing else happens, so a later touch
// can't turn a win into a loss. From COMING on, not even the name is kept.
void ALevel::onBulbContact(Contact& contact) {
    if (!flagReady || _end > LevelEnd::DECIDED)
        return;
    PhysicsObject& other = otherContactObject(*_bulb, contact);
    // A monster or a bolt may hear of this very contact first, and have decided the level with it.
    _touchedNames.push_back(other.name());
    if (_end == LevelEnd::PLAYING)
        handleContact(other);
}

// Sorts a contact by identity: the exit wins, one of the four edges loses at once whatever shields
// are left, and other pieces may animate, sound and cost a shield.
void ALevel::handleContact(PhysicsObject& other) {
    if (&other == _endLevelSensor) {
        reachExit();
    } else if (&other == _floor || &other == _ceiling || &other == _leftSide || &other == _rightSide) {
        engine().soundManager().startSound("lose");
        // `gameOver` reads this to pick the shorter wait, 300 ms instead of 1000.
        _outOfBounds = true;
        setStatoGioco(STATO_GAMEOVER);
        _hud->touchable = false;
    } else {
        if (other.isAnimated == "si")
            other.handleAnimationOnContact();
        if (!other.nameView.empty())
            playImpactSound(other);
        if (other.destroyBulb) {
            takeShieldHit();
            // Set after the sound, since `playImpactSound` compares this piece with the one
            // remembered from before. Pieces that cost no shield leave the name as it was.
            _lastContact = other.name();
        }
    }
}

void ALevel::reachExit() {
    _hud->touchable = false;
    setStatoGioco(STATO_WINNER);
    _endLevelSensor->handleContactOblo();
    _bulbGraphics->visible = false;
    // A static body no longer moves, so the hidden bulb stays at the exit.
    _bulb->body().setType(BodyType::Static);
    _particleBulb->visible = false;
}

// Hitting `_lastContact` again lowers the volume, and another piece brings it back to 1. The
// volume is updated even when the picture turns out to have no sound.
void ALevel::playImpactSound(const PhysicsObject& other) {
    _impactVolume = other.name() == _lastContact ? std::max(0.0, _impactVolume - REPEATED_IMPACT_FADE) : 1;
    const auto* row = std::ranges::find(IMPACT_SOUNDS, other.nameView, &ImpactSound::picture);
    if (row == std::end(IMPACT_SOUNDS))
        return;
    engine().soundManager().soundByName(row->sound)->setVolume(_impactVolume);
    engine().soundManager().startSound(row->sound);
}

int ALevel::shieldsLeft() const {
    return std::max(0, _RIMBALZI_MAX - _nRimbalzi);
}

// The hit that uses up the last shield loses the level: with `_RIMBALZI_MAX` at 3, the first two
// return early and the third ends the game. Hits after the end don't count.
void ALevel::takeShieldHit() {
    if (isOver())
        return;
    ++_nRimbalzi;
    _hud->indicatoreScudo().update(true);
    if (shieldsLeft() > 0)
        return;
    engine().soundManager().startSound("lose");
    PhysicsBody& body = _bulb->body();
    // The broken bulb keeps its direction but gets a fixed speed, 6 at scale factor 2.
    body.setLinearVelocity(body.linearVelocity().normalized() * (BROKEN_BULB_SPEED * scaleFactor));
    setStatoGioco(STATO_GAMEOVER);
}

void ALevel::refillShields(int count) {
    _hud->indicatoreScudo().update(false, count);
    // Clamped so that a refill can't bank shields beyond the maximum: with 1 hit taken, a refill
    // of 3 leaves 0 hits, not -2.
    _nRimbalzi = std::max(0, _nRimbalzi - count);
}

std::optional<StatoGioco> ALevel::shownEnd() const {
    if (_end != LevelEnd::SHOWN)
        return std::nullopt;
    return isLost() ? STATO_GAMEOVER : STATO_WINNER;
}

void ALevel::win() {
    // A second call finds `_end` at COMING and does nothing, so the win's wait is started once.
    if (_end != LevelEnd::DECIDED || isLost())
        return;
    showEndScreen(BULB_WINNER);
    runtime().clock.after(WIN_DELAY_MS, _endScreenWait, [this] { showEndGameView(); });
}

void ALevel::gameOver() {
    showEndScreen(BULB_GAME_OVER);
    duckMusic();
    runtime().clock.after(_outOfBounds ? OUT_OF_BOUNDS_DELAY_MS : DEFEAT_DELAY_MS, _endScreenWait,
                          [this] { showEndGameView(); });
}

void ALevel::showEndScreen(BulbState look) {
    _end = LevelEnd::COMING;
    _hud->touchable = false;
    Constants::RESTART_ENGINE = false;
    if (_curPowerUP)
        _curPowerUP->stopSoundsPowerUp();
    _bulbGraphics->changeState(look);
    removeCameraControl();
    _particleBulb->stopEmitter();
}

// The end of the wait, unless the player has left meanwhile.
void ALevel::showEndGameView() {
    if (_end != LevelEnd::COMING)
        return;
    if (!isLost() && !AssetsInit::hasWinSheet()) {
        // The win's pictures are late: look again at the next frame.
        runtime().clock.after(0, _endScreenWait, [this] { showEndGameView(); });
        return;
    }
    // Set before the screen is built: `leave` takes SHOWN to mean that `showVictory` sees to
    // recording the win.
    _end = LevelEnd::SHOWN;
    if (isLost())
        showDefeat();
    else
        showVictory();
}

void ALevel::showVictory() {
    engine().soundManager().startSound("vittoria");
    _endGameScreen->endGameView(STATO_WINNER, _nCollectable, shieldsLeft());
    coverWithEndScreen();
    engine().setRunning(false);
    duckMusic();
    recordWin();
}

void ALevel::coverWithEndScreen() {
    addChild(*_endGameScreen);
    hideArt();
    // What only the level showed makes room for the win's pictures, as the whole screen changes.
    if (const char* sheet = ownSheet())
        HandleAssets::assets().giveBackPixels(sheet);
    AssetsInit::decodeWinSheet();
}

void ALevel::recordWin() {
    HandleDataScore::updateScore(_nCollectable, ScoreBoard::points(_nCollectable, shieldsLeft()),
                                 GameData::CURRENT_CHAPTER, GameData::CURRENT_LEVEL, GameData::COLLECTABLE);
}

void ALevel::leave() {
    // A player who leaves between reaching the exit and seeing the end screen still gets the win
    // recorded.
    if (_end != LevelEnd::SHOWN && _statoGioco == STATO_WINNER)
        recordWin();
    // A pending `showEndGameView` finds this and gives up.
    _end = LevelEnd::LEFT;
    Constants::RESTART_ENGINE = false;
    engine().setRunning(false);
    for (const std::string& key : _vectorStringSoundFx)
        engine().soundManager().haltSound(key);
    _winSheetLoad.retire();
    _endGameScreen->close();
    _hud->visible = false;
}

void ALevel::showDefeat() {
    engine().setRunning(false);
    // This wait starts with the screen, so the jingle comes about 1500 ms after `gameOver`, or 800
    // ms when the bulb went out of bounds.
    engine().soundManager().playSoundWithDelay("soundSconfitta", DEFEAT_JINGLE_DELAY_MS);
    _endGameScreen->endGameView(STATO_GAMEOVER);
    coverWithEndScreen();
}

void ALevel::slowingCollectablePU() {
    // A second pick-up during the freeze must not save the frozen step and zoom as the normal
    // ones, so it only starts the count afresh.
    if (!_freeze) {
        _freeze = {.timeStep = physicsWorld().worldTimeStep, .zoom = stateCamera.currentZoom()};
        pauseTimers();
    }
    _freeze->secondsLeft = FREEZE_SECONDS;
    physicsWorld().worldTimeStep = FREEZE_STEP;
    stateCamera.setZoomTarget(_framing.zoomIn());
}

void ALevel::updateFreeze(double timeDelta) {
    if (!_freeze)
        return;
    _freeze->secondsLeft -= timeDelta;
    // Half an update of tolerance ends the freeze at the update nearest to one second. With
    // updates of 0.3 s the rest goes 0.7, 0.4, 0.1, and 0.1 is below 0.15, so it ends after 0.9 s,
    // not 1.2.
    if (_freeze->secondsLeft > timeDelta / 2)
        return;
    // What a catch or a launch has set meanwhile stays.
    if (physicsWorld().worldTimeStep == FREEZE_STEP)
        physicsWorld().worldTimeStep = _freeze->timeStep;
    if (stateCamera.currentZoom() == _framing.zoomIn())
        stateCamera.setZoomTarget(_freeze->zoom);
    _freeze.reset();
    resumeTimers();
}

} // namespace tindravel
