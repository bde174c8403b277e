/*
 * Assembles a complete game around a device and audio output that need no hardware, and plays it
 * from outside. The game is ticked in runFrames alone, which start-up, waits and taps all go
 * through; the other calls pass input to the engine or read its state between frames. One Parts
 * object holds everything, and its member order settles construction and teardown. Drawing is
 * separate from ticking and happens when drawFrame or shot asks for it.
 */
#include "driver/HeadlessGame.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "audio/SilentOutput.h"
#include "audio/SoundManager.h"
#include "display/DrawList.h"
#include "driver/HeadlessDevice.h"
#include "game/Constants.h"
#include "game/Tindravel.h"
#include "game/screens/HandleScreensMenu.h"
#include "host/pictures/PictureLoader.h"
#include "host/window/Window.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "ui/ScreenSwitcher.h"
#include "ui/SlideTransition.h"
#include "ui/TouchButton.h"

namespace tindravel {
namespace {

constexpr std::uint64_t DEFAULT_SEED = 1;
constexpr int TAP_FINGER = -1; ///< Scripts count theirs from 0.

/// Gives the options a data folder of their own, unless they name one.
class DataFolder {
public:
    explicit DataFolder(const Options& given) : options(given) {
        if (!options.dataDir.empty())
            return;
        // mkdtemp overwrites the six X in place, so dataDir then holds the real name, and the
        // device built from these options gets it.
        options.dataDir = std::filesystem::temp_directory_path() / "tindravel-XXXXXX";
        if (!mkdtemp(options.dataDir.data()))
            throw FatalError(options.dataDir + ": cannot make this folder");
        _maker = getpid();
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    ~DataFolder() {
        // For a folder that the caller named, _maker stays 0 and matches no process id, so that
        // folder is kept. The error code overload keeps a failed removal from throwing out of the
        // destructor.
        if (std::error_code ignored; _maker == getpid())
            std::filesystem::remove_all(options.dataDir, ignored);
    }

    Options options;

private:
    pid_t _maker = 0; ///< A forked copy of the game must leave the folder to the original.
};

void collectButtons(const DisplayNode& node, const Rect& screen, std::vector<ShownButton>& found) {
    const auto* container = dynamic_cast<const DisplaySprite*>(&node);
    // A hidden or untouchable container takes its whole subtree out of the list, even where a
    // child is itself visible.
    if (!container || !node.visible || !node.touchable)
        return;
    if (const auto* button = dynamic_cast<const TouchButton*>(container)) {
        if (const Rect bounds = button->screenBounds(); bounds.intersects(screen))
            found.push_back({button->name(), bounds});
        return;
    }
    for (const DisplayNode* child : container->children())
        collectButtons(*child, screen, found);
}

} // namespace

/// In the order in which they depend on each other.
struct HeadlessGame::Parts {
    explicit Parts(const HeadlessOptions& options)
        : data(options), device(data.options, options.layoutsFromFolder),
          services(device, options.seed.value_or(DEFAULT_SEED)) {}

    // Destruction runs from the bottom up, so the game goes before the services and the device,
    // and the temporary folder is removed last.
    DataFolder data;
    HeadlessDevice device;
    PictureLoader pictures{PictureLoader::Decoding::WhenDrawn};
    SilentOutput audio;
    std::optional<Window> window;
    Runtime services;
    Tindravel game{pictures, audio};

    DrawList drawList;
    std::vector<std::string> startedSounds;
    Owner listener;
    int frame = 0;
    bool hasFocus = true;
};

HeadlessGame::HeadlessGame(const HeadlessOptions& options) : _parts(std::make_unique<Parts>(options)) {
    // Attached before start(), so that sounds of the start-up are recorded as well.
    engine().soundManager().soundStarted.add(
        _parts->listener, [this](std::string_view key) { _parts->startedSounds.emplace_back(key); });
    engine().start();
    if (!runUntil([this] { return !Constants::START_UP && !isSliding(); }))
        throw FatalError("the main menu did not come up");
}

HeadlessGame::~HeadlessGame() {
    // The window is destroyed before the device, so the device's video gives up its texture now,
    // while both still exist.
    if (VideoPlayback* playing = _parts->device.video())
        playing->forgetTexture();
}

void HeadlessGame::runFrames(int count) {
    for (; count > 0; --count) {
        ++_parts->frame;
        engine().tick();
    }
}

bool HeadlessGame::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested once more than frames are run: with maxFrames 2 it is tested before
    // the first frame, between the two and after the second, and only then is the answer false.
    for (; !condition(); runFrames())
        if (maxFrames-- <= 0)
            return false;
    return true;
}

void HeadlessGame::touchDown(int id, Vec2 position) {
    // No finger is down in the background, so none can move or lift there either.
    if (_parts->hasFocus)
        engine().touchDown(id, position);
}

void HeadlessGame::touchMove(int id, Vec2 position) {
    engine().touchMove(id, position);
}

void HeadlessGame::touchUp(int id, Vec2 position) {
    engine().touchUp(id, position);
}

void HeadlessGame::pressBackKey() {
    if (_parts->hasFocus)
        engine().pressBackKey();
}

void HeadlessGame::setFocus(bool hasFocus) {
    _parts->hasFocus = hasFocus;
    engine().setFocus(hasFocus);
}

void HeadlessGame::tap(Vec2 position) {
    touchDown(TAP_FINGER, position);
    runFrames();
    touchUp(TAP_FINGER, position);
    runFrames();
}

void HeadlessGame::press(std::string_view name) {
    const std::vector<ShownButton> shown = buttons();
    // A whole name wins over a partial match, wherever the two stand in the list. Among equals the
    // first is taken, which is the one furthest back.
    auto button = std::ranges::find(shown, name, &ShownButton::name);
    if (button == shown.end())
        button = std::ranges::find_if(shown, [name](const ShownButton& candidate) {
            const std::string_view whole = candidate.name;
            // In play:Start the colon is at 4, so both play and :Start match. Without a colon find
            // gives npos, which min turns into the length, because substr would throw on npos.
            const std::size_t colon = std::min(whole.find(':'), whole.size());
            return whole.substr(0, colon) == name || whole.substr(colon) == name;
        });
    if (button == shown.end())
        throw DriverError("there is no button " + std::string(name));
    tap(button->bounds.centre());
}

int HeadlessGame::frame() const {
    return _parts->frame;
}

std::string HeadlessGame::screen() const {
    return std::string(HandleScreensMenu::screenNavigator().shownScreenId());
}

bool HeadlessGame::isSliding() const {
    return HandleScreensMenu::isTransitionRunning();
}

std::optional<int> HeadlessGame::video() const {
    constexpr std::string_view PREFIX = "video";
    const VideoPlayback* playing = _parts->device.video();
    if (!playing)
        return std::nullopt;
    // The digits after the prefix are the number: a path whose stem is video7 gives 7.
    return std::stoi(fileStem(playing->path).substr(PREFIX.size()));
}

std::vector<ShownButton> HeadlessGame::buttons() const {
    std::vector<ShownButton> found;
    collectButtons(stage(), {0, 0, stage().stageWidth, stage().stageHeight}, found);
    return found;
}

std::vector<std::string> HeadlessGame::takeStartedSounds() {
    return std::exchange(_parts->startedSounds, {});
}

bool HeadlessGame::hasQuit() const {
    return _parts->device.quitRequested();
}

const DrawList& HeadlessGame::drawFrame() {
    engine().drawFrame(_parts->drawList);
    return _parts->drawList;
}

int HeadlessGame::shot(const std::string& path) {
    // Made once and kept for later shots, so it takes the screen's size at the first one.
    if (!_parts->window)
        _parts->window.emplace(device().fullScreenSize(), _parts->pictures, Window::Kind::Offscreen);
    const DrawList& list = drawFrame();
    _parts->window->draw(list, _parts->device.video());
    if (!_parts->window->savePng(path))
        throw DriverError(path + ": cannot write this picture");
    return static_cast<int>(list.batches().size());
}

GameEngine& HeadlessGame::engine() const {
    return _parts->game;
}

Device& HeadlessGame::device() const {
    return _parts->device;
}

} // namespace tindravel
