/*
 * Runs the game from launch to shutdown. The constructor recognises the device and starts the
 * renderer; onRenderContextReady then shows the intro, loads the saved game and makes the menu
 * screens, and SHOW_MENU_INIT brings the menu up. START_UP marks the time before that menu, when
 * the activation handlers leave sounds, menu animations and timers alone.
 */
#include "game/Tindravel.h"

#include "audio/SoundManager.h"
#include "framework/GameState.h"
#include "game/GameData.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/screens/Intro.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"
#include "game/utility/HandleSounds.h"
#include "game/utility/HandleSoundtracks.h"
#include "game/utility/HandleVolumes.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Device.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr int OLD_IPHONE_FRAME_RATE = 50;

void recogniseDevice(Device& device) {
    Constants::APPLICATION_VERSION = device.applicationVersion();
    Constants::IOS = device.runtimeVersion().starts_with("IOS");
    Constants::ANDROID = device.runtimeVersion().starts_with("AND");
    // On other platforms these keep the null and false that Constants::reset gave them.
    if (Constants::IOS) {
        Constants::controllerVolumeIOS = &device.systemVolume();
        Constants::IS_IPHONE4_RETINA = device.fullScreenSize() == ScreenSize{960, 640};
        Constants::IS_IPHONE3GS = device.fullScreenSize() == ScreenSize{480, 320};
    }
    if (device.fullScreenSize().width < device.fullScreenSize().height)
        device.requestAspectRatio("portrait");
    HandleScale::calculateFactorScale(device.fullScreenSize().width, device.fullScreenSize().height);
}

int frameRateOfDevice() {
    return Constants::IS_IPHONE3GS || Constants::IS_IPHONE4_RETINA ? OLD_IPHONE_FRAME_RATE
                                                                   : Runtime::DEFAULT_FRAME_RATE;
}

} // namespace

Tindravel::Tindravel(TextureLoader& textureLoader, AudioOutput& audioOutput)
    : GameEngine(textureLoader, audioOutput) {
    // Has to precede recogniseDevice, whose findings it would wipe. The renderer comes last, since
    // its size is HandleScale's, which recogniseDevice supplies with the screen's measures.
    Constants::reset();
    HandleSoundtracks::reset();
    recogniseDevice(runtime().device);
    startRenderer(HandleScale::SCREEN_WIDTH, HandleScale::SCREEN_HEIGHT);
}

Tindravel::~Tindravel() {
    HandleXML_Game::finishSaving();
    // Each of these leans on the ones after it.
    closeState();
    _intro.reset();
    _handleScreensMenu.reset();
    // Frees what has been retired so far while the assets still exist; the second call does the
    // same after the assets' turn.
    runtime().freeRetired();
    _handleAssets.reset();
    runtime().freeRetired();
}

void Tindravel::onRenderContextReady() {
    _intro = makeOwned<Intro>();
    stage().addChild(*_intro);
    // A rate of 0 means that the application is deactivated. It is left so, and onAppActivated
    // sets the rate later.
    if (runtime().frameRate > 0)
        runtime().frameRate = frameRateOfDevice();
    soundManager().setVolumeRuntimeSound(Constants::VOLUME_RUNTIME_SOUND);

    // Comes before the menu screens are made, so the engine data and the saved game are in place
    // by then.
    createLevelManager();
    _handleAssets = makeOwned<HandleAssets>();
    _handleScreensMenu = makeOwned<HandleScreensMenu>();
    _handleScreensMenu->addEventListenerOnce(Constants::SHOW_MENU_INIT, *this, [this] { showMenu(); });
    HandleSounds::addGlobalSounds();
}

void Tindravel::createLevelManager() {
    // Resets the static progress, and has to exist before its levels are handed to levelSequence.
    engineData = std::make_unique<GameData>();
    HandleXML_Game::load();

    levelSequence.levelTable = engineData->levels();
    if (Constants::IOS)
        levelSequence.createLevelsForIOS();
    // The listener moves the level out of the signal's argument, so a listener called after it
    // would find the level gone.
    levelSequence.levelChanged.add(*this,
                                   [this](Owned<GameState>& level) { setCurrentState(std::move(level)); });

    HandleVolumes::applySaved();
}

void Tindravel::showMenu() {
    // Index 0 puts the menu beneath the intro, which is removed only once the menu is in place.
    stage().addChildAt(*_handleScreensMenu, 0);
    _intro.reset();
    Constants::START_UP = false;
    soundManager().startSound("soundtrackMenu");
}

void Tindravel::onAppActivated() {
    runtime().frameRate = frameRateOfDevice();
    // Coming back does not restart play behind the pause menu or once an end screen is due. PAUSED
    // starts as true, so nothing runs before the first level either.
    setRunning(Constants::RESTART_ENGINE && !Constants::PAUSED);
    if (Constants::START_UP)
        return;
    soundManager().continueAllSounds();
    if (BackgroundMenu& background = HandleScreensMenu::backMenu(); background.visible)
        background.playAnimations();
    // Timers go on only if play does; those of a paused level stay held.
    if (isRunning() && currentState())
        currentState()->resumeTimers();
}

void Tindravel::onAppDeactivated() {
    runtime().frameRate = 0;
    // Done during start-up as well, ahead of the check below.
    HandleXML_Game::finishSaving();
    if (!Constants::START_UP) {
        soundManager().holdAllSounds();
        HandleScreensMenu::backMenu().stopAnimations();
        // isRunning is asked before the base class handles the deactivation.
        if (isRunning() && currentState())
            currentState()->pauseTimers();
    }
    GameEngine::onAppDeactivated();
}

} // namespace tindravel
