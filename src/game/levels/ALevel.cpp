// A level's life, from its making to its teardown, and its frame.
#include "game/levels/ALevel.h"

#include "audio/SoundManager.h"
#include "display/AssetRegistry.h"
#include "display/DisplayImage.h"
#include "framework/GameEngine.h"
#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Gear.h"
#include "game/gravity/RadialGravity.h"
#include "game/levels/BulletTime.h"
#include "game/powerUp/APowerUp.h"
#include "game/screens/EndGameScreen.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/screens/HudMenuScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"
#include "game/utility/HandleSounds.h"
#include "game/utility/HandleSoundtracks.h"
#include "ui/ScreenSwitcher.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr Vec2 WORLD_GRAVITY{0, 7.8}; // At scale factor 3.
constexpr double LARGEST_TURN_IN_FLIGHT = PI / 12;
constexpr const char* MENU_MUSIC = "soundtrackMenu";

SoundManager& sounds() {
    return engine().soundManager();
}

} // namespace

// The cast is unchecked, so this may be called only while the engine's current state is a level or
// there is none, which gives null.
ALevel* ALevel::running() {
    return static_cast<ALevel*>(engine().currentState());
}

ALevel::ALevel(Layout layout)
    : _level(std::move(layout)), scaleFactor(static_cast<int>(HandleScale::SCALE_FACTOR)) {
    Constants::RESTART_ENGINE = true;
    Constants::PAUSED = false;
    GameData::COLLECTABLE.clear();
    if (sounds().hasSound(MENU_MUSIC))
        sounds().fadeSoundTo(MENU_MUSIC, 0, 1);
    HandleSoundtracks::tweenSoundTrack(false);
}

ALevel::~ALevel() = default;

void ALevel::initialize() {
    // A new chapter loads in silence: the volume is kept in `_volumeBGM` until
    // `restoreMusicVolume` puts it back. Within the same chapter `_volumeBGM` stays empty and the
    // volume is not touched.
    if (GameData::CURRENT_CHAPTER != GameData::PREC_CURRENT_CHAPTER) {
        _volumeBGM = sounds().soundGroup("BGM").volume();
        sounds().soundGroup("BGM").setVolume(0);
    }

    PhysicsWorld& world = addObject(make<PhysicsWorld>("physicsWorld"));
    world.worldGravity = WORLD_GRAVITY;
    world.worldTimeStep = Constants::PHYSICS_STEP;
    world.debugDraw = Constants::DEBUG_PHYSICS;

    // This casts to a reference, so a screen of another type throws `std::bad_cast` instead of
    // leaving `_hud` null.
    _hud = &dynamic_cast<HudMenuScreen&>(HandleScreensMenu::screenNavigator().screen("hudGame"));
    addImageLoading();
    stage().touched.add(*this, [this](const TouchEvent& event) { onStageTouch(event); });
}

// The cover stays until `startGame` retires it. The screen that opened the level is only made
// transparent, so `updateLevel` or `destroy` has to give it back its alpha.
void ALevel::addImageLoading() {
    DisplayImage& picture = _loadingCover.add<DisplayImage>(AssetsInit::backgroundTexture());
    picture.setScale(3);
    picture.blendMode = BlendMode::None;
    LoadingScreen& indicator = HandleScreensMenu::loadingScreen();
    indicator.setPositionCenter();
    _loadingCover.addChild(indicator);
    _loadingCover.touchable = false;
    addChild(_loadingCover);

    _fadedScreen = HandleScreensMenu::screenNavigator().shownScreen();
    _fadedScreen->alpha = 0;
    // Only the main menu and the credits show the logo. It goes now rather than five seconds on, while
    // the level's sheets are decoded beside the cover, which shows the menus' background.
    HandleAssets::assets().giveBackPixels("mainImage");
}

void ALevel::createAssets() {
    AssetsInit::queueSharedSheets();
    HandleAssets::assets().queueFile(chapterFolder(GameData::CURRENT_CHAPTER) + "/background/" +
                                     backgroundName() + ".jpg");
}

// Needs the bulb in place, which it uses unchecked. `updateLevel` in turn relies on `_radialG` and
// `_bulletTimeHandler`, which are made here.
void ALevel::prepareGameLevel() {
    _aim = LaunchAim(scaleFactor, _bulb->position());
    // Kinematic, so that gravity does not pull the bulb down before its launch.
    _bulb->body().setType(BodyType::Kinematic);
    _RIMBALZI_MAX = static_cast<int>(_bulb->numeroRimbalzi);
    _framing.lookAt(_bulb->position());
    placeWalls();

    // Built even where there are no coils, since `updateLevel` calls `applyForces` regardless.
    // Bodies are registered only where something can pull them.
    _radialG = std::make_unique<RadialGravity>();
    if (!_radialG->gravitalFoci().empty()) {
        _radialG->addBody(*_bulb);
        for (Gear* gear : objectsByType<Gear>())
            _radialG->addBody(*gear);
    }
    _bulletTimeHandler = makeOwned<BulletTime>();
    listenToBulletTime();

    _hud->visible = false;
    _hud->alphaTubi(0);
    _hud->barPoweUpHud().reset();
    _hud->update();
    _hud->barPoweUpHud().hideFinger();
    _hud->updatePU_HUD();
    _hud->indicatoreScudo().reset();
    _hud->enableBarPowerUp();

    HandleSoundtracks::addSoundtrack(GameData::CURRENT_CHAPTER);
    if (sounds().hasSound(MENU_MUSIC))
        sounds().holdSound(MENU_MUSIC);
    _vectorStringSoundFx = HandleSounds::addSounds(_arrayType);
    // Set last, because `update` does nothing until then and everything above must be ready for
    // the first frame.
    flagReady = true;
}

void ALevel::startGame() {
    restoreMusicVolume();
    // From here on the chapter counts as entered, so the next level in it leaves the music's
    // volume alone.
    GameData::PREC_CURRENT_CHAPTER = GameData::CURRENT_CHAPTER;
    _loadingCover.retire();

    _hud->touchable = true;
    _hud->visible = true;
    _hud->alpha = 1;
    enableLaunch();
    Constants::CREATING_LEVEL = false;
    engine().setRunning(true);
    _hud->tweenLevelText();
}

void ALevel::restoreMusicVolume() {
    if (_volumeBGM)
        sounds().soundGroup("BGM").setVolume(*_volumeBGM);
    // Emptied, so that the later call from `destroy` does not overwrite a volume changed during
    // play.
    _volumeBGM.reset();
}

void ALevel::update(double timeDelta) {
    if (flagReady)
        updateLevel(timeDelta);
}

void ALevel::updateLevel(double timeDelta) {
    // Play starts in the first frame that finds every sound loaded, and that frame then runs on as
    // a normal one. With no sounds to wait for, this is the very first frame.
    if (!_allSoundsLoaded) {
        const auto isLoaded = [](const std::string& key) { return sounds().soundByName(key)->loaded(); };
        if (!std::ranges::all_of(_vectorStringSoundFx, isLoaded))
            return;
        _allSoundsLoaded = true;
        startGame();
    }
    ++_playFrame;
    // The menu that opened the level has slid away, and has to be seen when it is next shown.
    if (_fadedScreen && !_fadedScreen->parent())
        std::exchange(_fadedScreen, nullptr)->alpha = 1;

    if (_inTeleportPhase)
        _framing.smoothTargetCamera(_bulb->position());
    runGameState();
    _particleBulb->flowParticle().emitter = _bulb->position();
    sizeTouchArea();
    if (_curPowerUP)
        _curPowerUP->update(timeDelta);
    updateFreeze(timeDelta);
    // Cleared before the coils pull; the other way round, this frame's pull would be wiped out
    // before the world's step.
    physicsWorld().engineWorld.clearForces();
    _radialG->applyForces();
    _bulletTimeHandler->update();
    GameState::update(timeDelta);
}

void ALevel::runGameState() {
    switch (_statoGioco) {
    case STATO_VOLO:
        // A sleeping body is not simulated, so a bulb that dozed off in flight would hang in the
        // air.
        if (_bulb->body().type() == BodyType::Dynamic)
            _bulb->body().setAwake(true);
        turnBulbAlongFlight();
        break;
    case STATO_RILANCIO:
        if (!_hud->barPoweUpHud().enabled())
            _hud->enableBarPowerUp();
        break;
    case STATO_WINNER:
        _bulb->setRotation(0);
        _bulbGraphics->rotation = 0;
        break;
    case STATO_GAMEOVER:
        gameOver();
        // Written directly, because `setStatoGioco` refuses changes once the end is decided.
        // Without it `gameOver` would run again in the next frame.
        _statoGioco = STATO_GAMEOVER_HANDLED;
        break;
    default:
        break;
    }
}

// The picture follows the flight only towards the right and only by turns of less than 15 degrees,
// or 0.262 radians. From rotation 0, a velocity of (10, 2) at 0.197 radians is followed, while
// (10, 4) at 0.381 leaves the picture as it is.
void ALevel::turnBulbAlongFlight() {
    const Vec2 velocity = _bulb->body().linearVelocity();
    if (velocity.x > 0 && velocity.y != 0 &&
        std::abs(_bulbGraphics->rotation - velocity.angle()) < LARGEST_TURN_IN_FLIGHT)
        _bulbGraphics->rotation = velocity.angle();
}

// The further out the camera is, the larger the area, so that the bulb stays easy to hit.
void ALevel::sizeTouchArea() {
    const double zoomShare = std::round(stateCamera.currentZoom() / _framing.zoomIn() * 100) / 100;
    // At full zoom the share is 1 and so is the factor. At a share of 0.4 the factor is 1.6, and a
    // `startingRadius` of 50 gives a side of 80. A share above 1 does not shrink the area, thanks
    // to `max`.
    const double side = _bulbGraphics->startingRadius * std::max(1.0, 2 - zoomShare);
    _bulbGraphics->area().setWidth(side);
    _bulbGraphics->area().setHeight(side);
}

void ALevel::onStageTouch(const TouchEvent& event) {
    // `initialize` registers this listener and `destroy` drops `_bulbGraphics`, hence the null
    // check. A touch on the bulb's own area is left out, so that handling the bulb does not move
    // the camera.
    if (_cameraControl && _bulbGraphics && event.target() != &_bulbGraphics->area() &&
        (isResting() || _statoGioco == STATO_RILANCIO))
        _framing.handleTouches(event.touches);
}

void ALevel::setStatoGioco(StatoGioco state) {
    // The first result stands: a bolt that reaches the bulb after a win cannot turn it into a
    // loss.
    if (_end != LevelEnd::PLAYING)
        return;
    _statoGioco = state;
    if (state != STATO_WINNER && state != STATO_GAMEOVER)
        return;
    _end = LevelEnd::DECIDED;
    // A win's own pictures are known from here on, and begin to decode then, while the bulb rejoices: but
    // for those of a level with a sheet of its own, which makes room for them as the end screen covers it.
    if (state == STATO_WINNER)
        AssetsInit::loadWinSheet(_winSheetLoad, ownSheet() == nullptr);
}

void ALevel::showBulbAs(BulbState state) {
    if (!isOver())
        _bulbGraphics->changeState(state);
}

void ALevel::addMonster(AMonster& monster) {
    _arrayMonster.emplace_back(&monster);
}

double ALevel::getTimeStep() const {
    return _bulletTimeHandler->getTimeStep();
}

void ALevel::setPowerUp() {
    if (isOver())
        return;
    // The old power-up goes first, so that none is left over when the index says that there is no
    // new one.
    _curPowerUP.reset();
    // A negative index means no power-up, and the level goes straight to the catapult.
    if (GameData::INDEX_CURRENT_POWERUP < 0) {
        setStatoGioco(STATO_CATAPULTA);
        showBulbAs(BULB_IDLE);
        return;
    }
    _curPowerUP = makePowerUp(GameData::INDEX_CURRENT_POWERUP);
    setStatoGioco(STATO_POWERUP);
    if (_firstLaunch)
        showBulbAs(BULB_IDLE_POWER_UP);
}

// Has to work for a level that never reached `startGame` too, which is why the volume, the faded
// screen and the cover are seen to again here.
void ALevel::destroy() {
    // What is still pending ends first, so that it cannot act on the parts freed further down.
    _endScreenWait.retire();
    _winSheetLoad.retire();
    AssetsInit::dropWinSheet();
    restoreMusicVolume();
    if (_fadedScreen)
        _fadedScreen->alpha = 1;
    // A replay keeps the sounds, but none that loops may go on into it.
    for (const std::string& key : _vectorStringSoundFx)
        sounds().haltSound(key);
    // With the cache on, the background and the sounds stay loaded.
    if (!Constants::CACHE) {
        HandleAssets::assets().dropTexture(backgroundName());
        for (const std::string& key : _vectorStringSoundFx)
            sounds().dropSound(key);
    }
    // First, so that the bodies which go from here on set off no contact hooks.
    physicsWorld().destroy();
    _endGameScreen.reset();
    // Its sounds have to stop while the power-up still exists.
    if (_curPowerUP)
        _curPowerUP->stopSoundsPowerUp();
    _curPowerUP.reset();
    GameState::destroy();
    _bulbGraphics.reset();
    _bulletTimeHandler.reset();
    _loadingCover.retire();
}

} // namespace tindravel
