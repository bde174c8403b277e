// The pictures of the three monsters. Each has its origin on the middle of the monster's body.
#pragma once

#include "framework/AnimationSet.h"

namespace tindravel {

class MonsterView : public DisplaySprite {
public:
    /// The monster bursts, and then nothing is left to see.
    void explode();
    void stopAnimation() { _animSequence.setAnimationRunning(false); }
    void restartAnimation() { _animSequence.setAnimationRunning(true); }
    /// Makes the monster face the other way.
    void flip() { scaleX = -scaleX; }

    AnimationSet& animSequence() const { return _animSequence; }

protected:
    /// The first clip loops from the start. `bodyShareY` is how far down the frames the body's middle lies.
    MonsterView(const AtlasSheet& atlas, const std::vector<std::string>& clips, double bodyShareY = 0.5);

    /// Loops the clip, unless it is shown already.
    void keepShowing(std::string_view clip);

    AnimationSet& _animSequence;
};

/// His head points down.
class SpiderView : public MonsterView {
public:
    SpiderView();
    void showIdle();
    void showWalk();
};

/// Faces right.
class CaterpillarView : public MonsterView {
public:
    CaterpillarView();
    /// Plays once, and he is idle again.
    void showLaunch();
};

/// Faces left.
class BlowFishView : public MonsterView {
public:
    BlowFishView();
    void showSwimming();
    void showInflating();
};

} // namespace tindravel
