// Something that moves while it is on the animation clock. It leaves the clock when it is destroyed.
#pragma once

namespace tindravel {

class AnimationClock;

class Animatable {
public:
    /// Frame lengths do not add up exactly; a moment this close to an end has reached it.
    static constexpr double TIME_TOLERANCE = 1e-9;

    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() { leaveClock(); }

    virtual void advanceTime(double seconds) = 0;

    bool isOnClock() const { return _clock != nullptr; }
    void leaveClock();

private:
    friend class AnimationClock;
    AnimationClock* _clock = nullptr;
};

} // namespace tindravel
