/*
 * Runs the game in a desktop window: it turns SDL events into touches, key presses and focus
 * changes for the engine, ticks the engine at the runtime's frame rate and draws the result. While
 * the game has focus and a positive frame rate, run goes from frame to frame; otherwise it sleeps
 * until an event comes. Event handling and drawing use both the engine pointer and the window, so
 * they may run only after run has set them up.
 */
#include "host/DesktopHost.h"

#include <random>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "framework/GameEngine.h"
#include "host/video/LiveVideo.h"

namespace tindravel {

using std::chrono::steady_clock;

namespace {

/// Left to itself the allocator keeps the memory of decoded pictures and sounds after they are freed, and
/// each thread that decodes them would hold free pages in an arena of its own.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // Blocks of 1 MiB and more get a mapping of their own, which goes back to the system as soon
    // as they are freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace

DesktopHost::DesktopHost(const Options& options)
    : FolderDevice(options), _runtime(*this, options.seed ? *options.seed : std::random_device()()),
      _fingers(options.screen, std::bind_front(&DesktopHost::touch, this)) {
    returnLargeBlocksToTheSystem();
}

DesktopHost::~DesktopHost() {
    if (_liveVideo)
        _liveVideo->retire();
}

Owned<VideoPlayback> DesktopHost::makePlayback(const std::string& path) {
    // Acceleration is offered only once the window exists; a video opened while the engine starts
    // gets false.
    Owned<LiveVideo> video = makeOwned<LiveVideo>(path, speakers, _window && _window->isAccelerated());
    // The caller owns the video; the host keeps a plain pointer to pass on pauses and texture
    // loss.
    _liveVideo = video.get();
    return video;
}

void DesktopHost::run(GameEngine& engine) {
    _engine = &engine;
    // In this order the first files are decoded while the graphics driver starts.
    engine.start();
    _window.emplace(fullScreenSize(), pictures, Window::Kind::Shown);

    _pacer.restart(steady_clock::now());
    while (!quitRequested()) {
        if (_hasFocus && _runtime.frameRate > 0)
            runFrame();
        else
            sleepUntilEvent();
    }
}

void DesktopHost::runFrame() {
    // The wait is spent handing decoded strips of pictures to the GPU.
    pictures.uploadUntil(_pacer.nextTick());
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    speakers.keepOpen();
    // Tested again because the events just handled may have taken the focus away or changed the
    // frame rate.
    if (!_hasFocus || _runtime.frameRate <= 0)
        return;
    // Several ticks may be due after a slow frame; they all run before a single draw.
    for (int ticks = _pacer.takeDueTicks(steady_clock::now(), _runtime.frameRate); ticks > 0; --ticks)
        _engine->tick();
    draw();
    _unsaved.showNewFolders();
}

void DesktopHost::sleepUntilEvent() {
    SDL_Event event;
    if (!SDL_WaitEvent(&event))
        throwSdlError("cannot wait for input");
    handle(event);
    // No frames are drawn while the loop sleeps, so an uncovered window has to be repainted here.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        draw();
    _pacer.restart(steady_clock::now());
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            setFocus(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            setFocus(false);
        break;
    case SDL_KEYDOWN:
        // Holding the key down sends repeats, which must not count as further presses.
        if (_hasFocus && !event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            _engine->pressBackKey();
        break;
    case SDL_AUDIODEVICEREMOVED:
        if (!event.adevice.iscapture)
            speakers.onDeviceRemoved(event.adevice.which);
        break;
    // The graphics device has lost its textures, so the window restores its own and the video lets
    // go of the one it had.
    case SDL_RENDER_DEVICE_RESET:
        _window->restoreTextures();
        if (_liveVideo)
            _liveVideo->forgetTexture();
        break;
    default:
        break;
    }
    // Comes after the switch, so the test sees a focus change made by this same event.
    if (_hasFocus)
        _fingers.handle(event, _window->size());
}

void DesktopHost::touch(TouchPhase phase, int id, Vec2 position) {
    // A phase other than Began or Moved ends the touch.
    if (phase == TouchPhase::Began)
        _engine->touchDown(id, position);
    else if (phase == TouchPhase::Moved)
        _engine->touchMove(id, position);
    else
        _engine->touchUp(id, position);
}

void DesktopHost::setFocus(bool hasFocus) {
    // exchange stores the new state and returns the old one, so a repeated focus event does
    // nothing more.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    _fingers.forget();
    _engine->setFocus(hasFocus);
    if (_liveVideo)
        _liveVideo->setPaused(!hasFocus);
}

void DesktopHost::draw() {
    _engine->drawFrame(_drawList);
    _window->draw(_drawList, video());
    _window->present();
    pictures.endFrame();
}

} // namespace tindravel
