// The bulb's figure in its eight states, with the strength arrows, the armed power-up and the invisible disc
// on which the aiming touch lands. It decides nothing about play. Its origin is the middle of the body, and
// its x axis points the way of the launch. Lengths are pixels.
#pragma once

#include "display/DisplayShapes.h"
#include "display/ValueTween.h"
#include "framework/AnimationSet.h"
#include "game/gameElementsGraphics/RadialMeterView.h"
#include "game/levels/LevelStates.h"
#include "runtime/IntervalTimer.h"

#include <array>

namespace tindravel {

class BulbGraphics : public DisplaySprite {
public:
    BulbGraphics();

    const double startingRadius; ///< Of the touch disc.
    bool puUsed = false;         ///< The armed power-up is spent, and its lightning stays off.

    void changeState(BulbState state);
    BulbState stateBulb() const { return _stateBulb; }

    /// Shows this many of the five strength arrows.
    void showArrow(int count);
    /// How far from the middle the last shown arrow lies; with none shown, the first.
    double pointLastArrow() const;

    /// One frame of the sphere's colour cycle.
    void updateCaricaAnim();
    /// Turns the figure, and keeps the radial meter upright.
    void spin(double radians);
    /// The lightning of an armed power-up.
    void showFulminiPU(bool shown);
    void radialMeterVisible(bool shown) { _radialMeter.visible = shown; }
    void hideRadialMeter() { radialMeterVisible(false); }

    DisplayNode& area() { return _area; }

private:
    static constexpr int ARROWS = 5;

    /// One for each state.
    void showArmedIdle();
    void showIdle();
    void showCharging();
    void showFlight();
    void showHeld();
    void showPowerUp();
    void showBroken();
    bool holdsUnspentPowerUp() const;
    void restSphere();
    void replayIdle();

    /// A newly armed power-up is presented in steps: a wait, "select", then smoke that covers the change into
    /// his pose; the smoke's end brings the lightning.
    void awaitPresentation();
    void presentPowerUp();
    void revealPowerUp();
    void sparkPowerUp();
    void holdPose();

    DisplaySprite& _container;
    AnimationSet& _animSequence;
    DisplayImage& _sfera;
    DisplayImage& _flight;
    DisplayImage& _imagePU;
    FrameClip& _movieSmoke;
    FrameClip& _movieFulminiPU;
    RadialMeterView& _radialMeter;
    DisplayDisc& _area;
    std::array<DisplayImage*, ARROWS> _arrows{};
    ValueTween _tweenSfera;
    IntervalTimer _timerIdle;

    BulbState _stateBulb = BULB_IDLE;
    int _curPowerInd = 0;  ///< The last arrow shown, or the first.
    int _indexPrecPU = -1; ///< The power-up that was presented last.
    std::size_t _indexColor = 0;
    int _contatore = 0; ///< Frames since the sphere's last change of colour.
};

} // namespace tindravel
