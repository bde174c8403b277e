// Runs a game in a window, with speakers, mouse, keys and touch screen, until it or the player quits.
#pragma once

#include "display/DrawList.h"
#include "host/FolderDevice.h"
#include "host/UnsavedWarning.h"
#include "host/pictures/PictureLoader.h"
#include "host/sound/Speakers.h"
#include "host/window/Fingers.h"
#include "host/window/FramePacer.h"
#include "host/window/Window.h"
#include "runtime/Runtime.h"

namespace tindravel {

class GameEngine;
class LiveVideo;

/// Make it first, then the engine on its `pictures` and `speakers`.
class DesktopHost : public FolderDevice {
public:
    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    /// Starts the engine and opens the window. Lets FatalError through.
    void run(GameEngine& engine);

    SystemVolume& systemVolume() override { return speakers; }
    void fileNotSaved(const std::string& path, std::error_code error) override { _unsaved.note(path, error); }

    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    Speakers speakers;

private:
    Owned<VideoPlayback> makePlayback(const std::string& path) override;

    void runFrame();
    void sleepUntilEvent();
    void handle(const SDL_Event& event);
    void touch(TouchPhase phase, int id, Vec2 position);
    void setFocus(bool hasFocus);
    void draw();

    /// In a message window over the game's, which may fill the screen. It outlives the runtime, whose
    /// files are finished as it ends.
    UnsavedWarning _unsaved{[this](const std::string& words) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Tindravel", words.c_str(),
                                 _window ? _window->sdlWindow() : nullptr);
    }};
    std::optional<Window> _window;
    Runtime _runtime;
    GameEngine* _engine = nullptr;
    Watch<LiveVideo> _liveVideo;
    Fingers _fingers;
    FramePacer _pacer;
    DrawList _drawList;
    bool _hasFocus = true;
};

} // namespace tindravel
