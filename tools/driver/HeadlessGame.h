// The whole game without a window or speakers, on a simulated clock, played as a player would: by
// touches and keys. The same calls give the same game in every run, with or without shots.
//
// There is one at a time, and any number one after the other. Until its first shot it has no thread, so
// the process may fork. Positions are screen pixels. Whatever runs the game may throw FatalError.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "host/Options.h"

namespace tindravel {

class DrawList;
class GameEngine;

/// Something asked of the driver could not be carried out. The game can go on.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Without a `dataDir` the game gets a temporary one, and without a seed it gets 1.
struct HeadlessOptions : Options {
    /// Reads the built-in layouts from the application folder, so that an edited level needs no rebuild.
    bool layoutsFromFolder = false;
};

struct ShownButton {
    std::string name; ///< Of its picture, then ':' and its label if it has one.
    Rect bounds;
};

class HeadlessGame {
public:
    static constexpr int MAX_WAIT_FRAMES = 3600;

    /// Runs the game up to the main menu.
    explicit HeadlessGame(const HeadlessOptions& options = {});
    ~HeadlessGame();

    void runFrames(int count = 1);
    /// Runs no frame if it holds already. False if it still does not after `maxFrames`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int maxFrames = MAX_WAIT_FRAMES);

    // These run no frame, and do nothing while the game is in the background.
    void touchDown(int id, Vec2 position);
    void touchMove(int id, Vec2 position);
    void touchUp(int id, Vec2 position);
    void pressBackKey();
    void setFocus(bool hasFocus);

    /// A finger comes down, and lifts a frame later; then one more frame runs.
    void tap(Vec2 position);
    /// Taps the button with this whole name, picture or ":label". Throws DriverError when there is none.
    void press(std::string_view name);

    /// Frames run so far.
    int frame() const;
    /// The shown screen's id.
    std::string screen() const;
    bool isSliding() const;
    /// The number of the video that plays.
    std::optional<int> video() const;
    /// Those that are visible, touchable and on the screen, back to front.
    std::vector<ShownButton> buttons() const;
    /// The keys of the sounds started since the last call.
    std::vector<std::string> takeStartedSounds();
    bool hasQuit() const;

    /// The frame's batches; no picture is decoded for them. They hold until the game next runs.
    const DrawList& drawFrame();
    /// Draws the frame into a PNG file and returns the number of its batches.
    int shot(const std::string& path);

    GameEngine& engine() const;
    Device& device() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace tindravel
