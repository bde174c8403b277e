// The running level: the bulb, what he may touch, the game state and the frame that drives them.
// Places are world pixels (layout units times the scale factor), speeds are metres per second.
//
// Its code is split by concern: ALevel.cpp (lifecycle and frame), ALevelBuilders.cpp, ALevelAiming.cpp and
// ALevelEnding.cpp, with `LevelCamera` and `LaunchAim` beside them. `ChapterLevel` loads and assembles it.
#pragma once

#include "display/AtlasSheet.h"
#include "framework/GameState.h"
#include "framework/Layout.h"
#include "game/levels/LaunchAim.h"
#include "game/levels/LevelCamera.h"
#include "game/levels/LevelStates.h"

namespace tindravel {

class AMonster;
class APowerUp;
class Bulb;
class BulbGraphics;
class BulletTime;
class Contact;
class EndGameScreen;
class HudMenuScreen;
class MyParticle;
class MyPlatform;
class ObloEnd;
class PhysicsObject;
class RadialGravity;
struct ParticleSettings;

class ALevel : public GameState {
public:
    /// The engine's current state; null before the first level.
    static ALevel* running();

    ~ALevel() override;

    void initialize() override;
    /// Does nothing until the level is prepared.
    void update(double timeDelta) final;
    void destroy() override;

    // The parts of a level. The world is there from `initialize` on. The others are not there yet while the
    // layout's objects are being made and added; they are from the first frame on.

    PhysicsWorld& getPhysicsWorld() const { return physicsWorld(); }
    Bulb& getHero() const { return *_bulb; }
    BulbGraphics& getHeroGraphic() const { return *_bulbGraphics; }
    MyPlatform& rightSide() const { return *_rightSide; }
    ObloEnd& endLevelSensor() const { return *_endLevelSensor; }
    RadialGravity& radialG() const { return *_radialG; }
    BulletTime& bulletTimeHandler() const { return *_bulletTimeHandler; }
    /// The level's normal physics step, in seconds.
    double getTimeStep() const;
    /// The HUD, whichever screen is shown.
    HudMenuScreen& hud() const { return *_hud; }

    SceneCamera& camera() { return stateCamera; }
    const LevelCamera& framing() const { return _framing; }
    const Rect& myBounds() const { return _framing.bounds(); }
    void addCameraControl() { _cameraControl = true; }
    void removeCameraControl() { _cameraControl = false; }

    // The course of play.

    StatoGioco statoGioco() const { return _statoGioco; }
    /// Does nothing once the level is won or lost. Setting `STATO_WINNER` or `STATO_GAMEOVER` decides it;
    /// `STATO_GAMEOVER` is all it takes to lose the level.
    void setStatoGioco(StatoGioco state);
    /// Won, lost, or left for the menus.
    bool isOver() const { return _end != LevelEnd::PLAYING; }
    bool isLost() const { return _statoGioco == STATO_GAMEOVER || _statoGioco == STATO_GAMEOVER_HANDLED; }
    /// Shows the bulb in a state of play; does nothing once the level is over.
    void showBulbAs(BulbState state);
    /// Starts the end of a won level whose end has not begun. Acts once.
    void win();
    /// The player goes back to the menus from a level that is over, perhaps before its end screen has come.
    /// A win is recorded all the same.
    void leave();
    /// `STATO_WINNER` or `STATO_GAMEOVER` while the end screen shows.
    std::optional<StatoGioco> shownEnd() const;

    bool isPrepared() const { return flagReady; }
    /// The loading picture is gone and frames are running.
    bool hasStarted() const { return _allSoundsLoaded; }
    /// Updates since play started.
    int playFrame() const { return _playFrame; }

    /// Shield hits taken.
    int nRimbalzi() const { return _nRimbalzi; }
    int shieldsLeft() const;
    /// Costs a shield and a heart, and loses the level at the hit limit.
    void takeShieldHit();
    /// Gives shields and hearts back.
    void refillShields(int count);
    /// The pick-up's freeze: for a second the world all but stands still and the camera moves in.
    void slowingCollectablePU();

    // Aiming.

    void enableLaunch() { _launchEnabled = true; }
    void disableLaunch() { _launchEnabled = false; }
    /// The bulb rests and a drag would aim him.
    bool isReadyToAim() const;
    const LaunchAim& aim() const { return _aim; }
    /// The launch speed of such an aim while the trajectory projector is armed.
    double projectedSpeed(const LaunchAim& aim) const;
    /// A drag on the bulb is under way.
    bool bulbTouched() const { return _bulbTouched; }
    /// Neither a launch nor a bullet time has happened yet.
    bool firstLaunch() const { return _firstLaunch; }

    // Power-ups.

    /// Arms the power-up chosen in `GameData`, or none, in place of the armed one.
    void setPowerUp();
    APowerUp* curPowerUP() const { return _curPowerUP.get(); }
    bool isTutorialPowerUP() const { return _isTutorialPowerUP; }
    /// The power-up bar calls it when the power-up that the level teaches is first confirmed.
    virtual void showTutorial() {}

    // What the level's pieces tell it.

    int nCollectable() const { return _nCollectable; }
    void collectCoin() { ++_nCollectable; }
    /// From a teleporter's entry to the end of its hold. Catapult points then let the bulb pass.
    bool inTeleportPhase() const { return _inTeleportPhase; }
    void setTeleportPhase(bool on) { _inTeleportPhase = on; }
    bool bulbInsideCatapult() const { return _bulbInsideCatapult; }
    void setBulbInsideCatapult(bool inside) { _bulbInsideCatapult = inside; }
    bool bulbInsideRagnatela() const { return _bulbInsideRagnatela; }
    void setBulbInsideRagnatela(bool inside) { _bulbInsideRagnatela = inside; }
    const std::vector<Watch<AMonster>>& arrayMonster() const { return _arrayMonster; }
    void addMonster(AMonster& monster);
    /// The names of the objects that the bulb has touched, in order, until the outcome shows. Kept for the
    /// driver and the tests, which cannot see a contact before the level hears of it.
    const std::vector<std::string>& touchedNames() const { return _touchedNames; }

protected:
    explicit ALevel(Layout layout);

    /// Queues the chapter's background; whoever overrides it queues more.
    virtual void createAssets();
    /// The last step of the build, with "hudGame" shown.
    virtual void prepareGameLevel();
    /// One frame of a prepared level: waits for the sounds, starts play, plays.
    virtual void updateLevel(double timeDelta);
    /// The bulb has begun to touch `other`. Not called once the level is over.
    virtual void handleContact(PhysicsObject& other);
    /// The registered picture that this level alone shows, if any. Its pixels go while the end screen
    /// covers the level, and a replay decodes them again; it is dropped with the level.
    virtual const char* ownSheet() const { return nullptr; }

    // The builders, in the order of a build.
    void createBackground();
    void createWalls();
    void createEndLevelSensor();
    void createBulbGraphics();
    void createBulb();
    virtual void createParticleBulb();
    /// Makes the trail from these settings, with their particle limit multiplied by `density`.
    void createTrail(const ParticleSettings& settings, const Texture& texture, int density);
    /// Starts the trail, except on the phones that are too slow for it.
    void startTrail();

    /// "assets/graphics/hd/chapters/chapter3", for the running scale factor.
    static std::string chapterFolder(int chapter);
    /// The layout's piece of that name. Throws the `FatalError` that names it if there is none or it is no
    /// `T`.
    template <class T>
    T& requirePiece(std::string_view name) const {
        T* piece = objectByName<T>(name);
        if (!piece)
            failPiece(name);
        return *piece;
    }

    Layout _level;
    AtlasSheet _spriteLevelAtlas;
    std::vector<std::string>
        _arrayType; ///< The types of the layout's pieces, which decide the level's sounds.
    LevelCamera _framing{stateCamera};
    MyParticle* _particleBulb = nullptr; ///< The bulb's trail.
    int scaleFactor;
    bool flagReady = false;
    bool _firstTouchBulb = false; ///< The bulb has been touched at least once.
    bool _isTutorialPowerUP = false;

private:
    [[noreturn]] void failPiece(std::string_view name) const;
    static const char* backgroundName();

    // ALevel.cpp
    void addImageLoading();
    void placeWalls();
    void startGame();
    void restoreMusicVolume();
    void runGameState();
    void turnBulbAlongFlight();
    void sizeTouchArea();
    void onStageTouch(const TouchEvent& event);

    // ALevelAiming.cpp
    void onTouchBulb(const TouchEvent& event);
    void onTouchBegan();
    void onTouchMoved(Vec2 screenPoint);
    void onTouchEnded(bool lifted);
    bool isResting() const { return _statoGioco == STATO_POWERUP || _statoGioco == STATO_CATAPULTA; }
    void beginDrag();
    void aimPowerUp();
    void setStep();
    void cancelDrag();
    void launchBulb();
    void spendCharge();
    void sendBulbFlying();
    void listenToBulletTime();
    void onBulletTimeStart();
    void onBulletTimeStepReached();
    void onBulletTimeZoomPhaseEnd();
    void onBulletTimeEnd();

    // ALevelEnding.cpp
    void onBulbContact(Contact& contact);
    void reachExit();
    void playImpactSound(const PhysicsObject& other);
    void gameOver();
    void showEndScreen(BulbState look);
    void showEndGameView();
    /// Adds the end screen over the level, whose art no longer shows.
    void coverWithEndScreen();
    void showVictory();
    void recordWin();
    void showDefeat();
    void updateFreeze(double timeDelta);

    Bulb* _bulb = nullptr;
    Owned<BulbGraphics> _bulbGraphics;
    MyPlatform* _floor = nullptr;
    MyPlatform* _ceiling = nullptr;
    MyPlatform* _leftSide = nullptr;
    MyPlatform* _rightSide = nullptr;
    ObloEnd* _endLevelSensor = nullptr;
    std::unique_ptr<RadialGravity> _radialG;
    Owned<BulletTime> _bulletTimeHandler;
    Owned<APowerUp> _curPowerUP;
    Owned<EndGameScreen> _endGameScreen;
    HudMenuScreen* _hud = nullptr;
    DisplaySprite _loadingCover;
    Watch<DisplayNode> _fadedScreen; ///< The screen that was shown when the level began to load.

    StatoGioco _statoGioco = STATO_CATAPULTA;
    std::vector<std::string> _vectorStringSoundFx;
    bool _allSoundsLoaded = false;
    std::optional<double> _volumeBGM; ///< The music's volume, while a new chapter loads in silence.
    int _playFrame = 0;
    bool _cameraControl = false;

    LaunchAim _aim;
    double _launchDirection = 0; ///< Radians, as of the drag's last move.
    std::optional<int> _aimingFinger;
    bool _launchEnabled = false;
    bool _bulbTouched = false;
    bool _firstLaunch = true;

    int _RIMBALZI_MAX = 3;
    int _nRimbalzi = 0;
    std::string _lastContact; ///< The last object that cost a shield.
    double _impactVolume = 1;
    std::vector<std::string> _touchedNames;
    bool _outOfBounds = false;
    /// Where the level's end stands. It only ever moves on, one step at a time but for `LEFT`.
    enum class LevelEnd {
        PLAYING, ///< Nothing is decided.
        DECIDED, ///< Won or lost, and contacts mean nothing more.
        COMING,  ///< The bulb shows the outcome, and the end screen is on its way.
        SHOWN,   ///< The end screen shows.
        LEFT,    ///< The player has gone back to the menus.
    };
    LevelEnd _end = LevelEnd::PLAYING;
    Owner _endScreenWait; ///< Of the wait from `COMING` to `SHOWN`, which the teardown cancels.
    Owner _winSheetLoad;  ///< Of the win's pictures, from the win on; leaving the level abandons it.

    int _nCollectable = 0;
    bool _inTeleportPhase = false;
    bool _bulbInsideCatapult = false;
    bool _bulbInsideRagnatela = false;
    std::vector<Watch<AMonster>> _arrayMonster;

    /// What the pick-up's freeze has to put back.
    struct Freeze {
        double secondsLeft;
        double timeStep;
        double zoom;
    };
    std::optional<Freeze> _freeze;
};

/// The running level, for code that only runs while there is one.
inline ALevel& runningLevel() {
    return *ALevel::running();
}

} // namespace tindravel
