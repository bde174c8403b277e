// The root of the display tree, as large as the screen, and the door through which the host brings
// frames, fingers and the back key. There is one at a time, made after the Runtime and before any text.
// The stage's own position and alpha move and fade what is drawn; touches take no notice of them.
#pragma once

#include <map>

#include "display/AnimationClock.h"
#include "display/BitmapFont.h"
#include "display/DisplaySprite.h"
#include "runtime/Clock.h"

namespace tindravel {

class Stage : public DisplaySprite {
public:
    /// The size is in screen pixels.
    Stage(TextureLoader& textureLoader, int width, int height);
    ~Stage() override;

    static Stage* current() { return _current; }

    /// Once a frame: advances the animation clock, then sends enterFrame.
    void advanceTime(double seconds);
    /// Fills the list with the whole frame. It holds until the game next runs.
    void drawFrame(DrawList& list) const;

    // Each sends its event at once. A finger that is not down cannot move or lift.
    void touchDown(int id, Vec2 position);
    void touchMove(int id, Vec2 position);
    void touchUp(int id, Vec2 position);
    /// Ends every touch as cancelled, so that no button fires.
    void cancelTouches();

    /// Under its face name, for all text labels. A name is registered once.
    void registerFont(BitmapFont font);
    /// Throws FatalError when there is none.
    const BitmapFont& font(std::string_view face) const;

    TextureLoader& textureLoader;
    const double stageWidth;
    const double stageHeight;
    AnimationClock animationClock;
    /// Carries the frame's length in seconds.
    EventSignal<double> enterFrame;
    /// The host dispatches it.
    EventSignal<> backKeyPressed;

private:
    struct Tap {
        ClockTime time;
        Vec2 position;
        int count = 0;
    };

    int countTap(Vec2 position);
    void updateTouch(int id, TouchPhase phase, Vec2 position);
    void bubble(const TouchEvent& event);

    static inline Stage* _current = nullptr;

    std::vector<Touch> _touches;
    Tap _lastTap;
    std::map<std::string, BitmapFont, std::less<>> _fonts;
};

inline Stage& stage() {
    return *Stage::current();
}

} // namespace tindravel
