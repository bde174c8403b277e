// The levels that show the player something with a pointing finger.
#pragma once

#include "game/levels/tutorials/LaunchHintLevel.h"
#include "game/levels/tutorials/PowerUpTutorial.h"

namespace tindravel {

/// The first launch.
class Level_1_Chap_1 : public LaunchHintLevel {
public:
    explicit Level_1_Chap_1(Layout layout);

protected:
    void prepareGameLevel() override;
};

/// The first catapult point, and what its lamps mean.
class Level_3_Chap_1 : public LaunchHintLevel {
public:
    explicit Level_3_Chap_1(Layout layout);

protected:
    void prepareGameLevel() override;
    void handleContact(PhysicsObject& other) override;
};

/// The first switch, and the spring that it acts on.
class Level_4_Chap_2 : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

protected:
    void prepareGameLevel() override;
    void handleContact(PhysicsObject& other) override;

private:
    HintFinger* _finger = nullptr;
};

/// The trajectory projector.
struct Level_1_Chap_2 : PowerUpTutorial<LaunchHintLevel> {
    explicit Level_1_Chap_2(Layout layout);
};

/// Inverted gravity.
struct Level_1_Chap_3 : PowerUpTutorial<LaunchHintLevel> {
    explicit Level_1_Chap_3(Layout layout);
};

/// The portal gun.
struct Level_1_Chap_7 : PowerUpTutorial<LaunchHintLevel> {
    explicit Level_1_Chap_7(Layout layout);
};

} // namespace tindravel
