// The application's root object: it owns the stage and the sound manager and runs the current state.
//
// Whoever hosts the game makes a `Runtime`, then the engine, calls `start` once, and from then on `tick`
// `runtime().frameRate` times a second, with input and `drawFrame` in between. Any of these calls may throw
// `FatalError`.
#pragma once

#include "display/Stage.h"
#include "framework/LevelSequence.h"

#include <memory>
#include <optional>

namespace tindravel {

class AudioOutput;
class GameState;
class SoundManager;

/// The base of the game's own data: the levels table.
class GameDataBase {
public:
    virtual ~GameDataBase() = default;
    const std::vector<LevelRow>& levels() const { return _levels; }

protected:
    std::vector<LevelRow> _levels;
};

class GameEngine : public Owner {
public:
    GameEngine(TextureLoader& textureLoader, AudioOutput& audioOutput);
    ~GameEngine() override;

    static GameEngine* engineInstance() { return _instance; }

    // What the host calls. Positions are screen pixels.

    /// Pictures can be loaded from now on.
    void start() { onRenderContextReady(); }
    /// One frame: timers, a pending change of state, animations, the state's update. It does nothing
    /// while the frame rate is 0.
    void tick();
    void drawFrame(DrawList& list) const { _stage->drawFrame(list); }
    void touchDown(int id, Vec2 position) { _stage->touchDown(id, position); }
    void touchMove(int id, Vec2 position) { _stage->touchMove(id, position); }
    void touchUp(int id, Vec2 position) { _stage->touchUp(id, position); }
    void pressBackKey() { _stage->backKeyPressed.dispatch(); }
    /// The game starts with the focus; only a change has an effect. Losing it cancels every touch.
    void setFocus(bool hasFocus);

    // What the game uses.

    SoundManager& soundManager() const { return *_soundManager; }
    LevelSequence levelSequence;
    std::unique_ptr<GameDataBase> engineData;

    /// While it is false the state gets no update; timers and animations go on.
    bool isRunning() const { return _running; }
    void setRunning(bool running);
    EventSignal<bool> runningChanged;

    /// Null until the first state is initialized.
    GameState* currentState() const { return _state.get(); }
    /// Takes effect in the next tick: the old state is destroyed, then the new one is put at the bottom of
    /// the stage, beneath the menus, and initialized.
    void setCurrentState(Owned<GameState> state);

protected:
    /// Makes the stage, in screen pixels. The subclass's constructor calls it.
    void startRenderer(int width, int height);
    virtual void onRenderContextReady() {}
    virtual void onAppActivated() { setRunning(true); }
    virtual void onAppDeactivated() { setRunning(false); }
    /// For the subclass's destructor, while all that a state's `destroy` needs still exists.
    void closeState();

private:
    void switchState();

    static inline GameEngine* _instance = nullptr;

    TextureLoader& _textureLoader;
    std::optional<Stage> _stage;
    std::unique_ptr<SoundManager> _soundManager;
    Owned<GameState> _state;
    Owned<GameState> _nextState;
    bool _running = true;
    bool _hasFocus = true;
};

inline GameEngine& engine() {
    return *GameEngine::engineInstance();
}

} // namespace tindravel
