// The picture of the chapter map, with its smoke, water, kite, mill and balloons and the seven
// locations. Its atlas is large, so it is loaded when the map is near and released when it is not.
#pragma once

#include <vector>

#include "game/screens/Location.h"
#include "runtime/PauseTimer.h"

namespace tindravel {

class FrameClip;

class MapScreenView : public DisplaySprite {
public:
    /// Sent at the end of every build.
    static constexpr std::string_view MAP_LOADED = "MAP_LOADED";

    MapScreenView();

    /// Loads and builds the map, unless that is under way; a built map just has its motion started.
    void loadGraphics();
    /// Releases a built map.
    void handleExit();
    bool isSet() const { return _state == State::Built; }

    void playAnimationsOnMap();
    void pauseAnimationsOnMap();

    /// New ones after every build.
    const std::vector<Location*>& locations() const { return _locations; }

private:
    enum class State { Empty, Loading, Built };

    /// A prop that turns by `step` each tick, and turns back once it is beyond `bound`. In radians.
    struct Swing {
        DisplayImage* prop;
        double step;
        double bound;
    };

    void setGraphics();
    void layPipes();
    void updateAnim();

    State _state = State::Empty;
    std::vector<Location*> _locations;
    std::vector<FrameClip*> _clips;
    std::vector<Swing> _swings;
    PauseTimer _animTimer;
};

} // namespace tindravel
