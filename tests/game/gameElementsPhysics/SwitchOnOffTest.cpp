/*
 * Sends the bulb through a switch in small written layouts and checks what becomes of the springs
 * the switch targets. openSwitch builds the scene and launches the bulb; pass relies on that and
 * then drives it through from START. The results are read from the springs' active state and from
 * the names of the pictures shown.
 */
#include "game/gameElementsPhysics/SwitchOnOff.h"

#include "game/gameElementsGraphics/SwitchView.h"
#include "game/gameElementsPhysics/Molla.h"
#include "support/MechanismTest.h"
#include "support/ShownPictures.h"

namespace tindravel {
namespace {

class SwitchOnOffTest : public MechanismTest {
protected:
    /// The switch lies in the bulb's way; the springs "m1" and "m2", both on, do not.
    void openSwitch(const std::string& targets, bool oneShot) {
        openWeightless(piece("switch", "switch1", {280, 200},
                             {{"targetSwitch", targets}, {"activeOnlyTime", oneShot ? "true" : "false"}}) +
                       piece("spring", "m1", {100, 50}) + piece("spring", "m2", {200, 50}));
        play("launch 0 3");
    }

    /// Sends the bulb through the switch and waits for its picture to settle. Returns whether it clicked.
    bool pass() {
        sendBulb(START, {180, 0});
        const bool clicked = framesUntilSound("soundSwitch", 20).has_value();
        // Back at START and at rest, so that a second pass begins just as the first did.
        sendBulb(START, {});
        game().runFrames(70);
        return clicked;
    }

    static std::string picture() { return shownPictures(*named<SwitchOnOff>("switch1").graphics().view()); }
};

TEST_F(SwitchOnOffTest, AReusableOneTogglesItsTargetsAndItsLeverAtEachPass) {
    openSwitch("m1,m2", false);
    // Both springs start on, so the first pass turns them off and the second turns them on again.
    for (const bool on : {false, true}) {
        EXPECT_TRUE(pass());
        EXPECT_EQ(named<Molla>("m1").active(), on);
        EXPECT_EQ(named<Molla>("m2").active(), on);
        EXPECT_EQ(picture(), on ? "attivo0001 " : "attivo0003 ");
    }
}

TEST_F(SwitchOnOffTest, AOneShotBreaksAndIgnoresTheBulbFromThenOn) {
    openSwitch("m1", true);
    EXPECT_TRUE(pass());
    EXPECT_EQ(picture(), "rotto ");
    EXPECT_FALSE(pass());
    EXPECT_FALSE(named<Molla>("m1").active());
}

TEST_F(SwitchOnOffTest, ABadNameEndsTheListAndLeavesTheSwitchWhole) {
    // The list is worked from left to right: m1 is toggled, gravityComp stops it, and m2 is not
    // reached. The one-shot is then not used up, so it shows no broken picture.
    openSwitch("m1,gravityComp,m2", true);
    EXPECT_TRUE(pass());
    EXPECT_FALSE(named<Molla>("m1").active());
    EXPECT_TRUE(named<Molla>("m2").active());
    EXPECT_TRUE(named<SwitchOnOff>("switch1").getActive());
    EXPECT_EQ(picture(), "attivo0001 ");
}

TEST_F(SwitchOnOffTest, AGearFallsThroughWithoutFiringIt) {
    openWith(START, piece("switch", "switch1", {400, 250}) + piece("gear", "gear1", {400, 0}), {-500, -500},
             DRY_LEVEL);
    // The gear must still be above the switch at y 250, or the silence that follows would prove
    // nothing.
    ASSERT_LT(placeOf("gear1").y, 220);
    EXPECT_FALSE(framesUntilSound("soundSwitch"));
    EXPECT_GT(placeOf("gear1").y, 280);
}

} // namespace
} // namespace tindravel
