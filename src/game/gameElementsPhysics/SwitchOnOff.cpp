/*
 * Passes the bulb's touch on to the named pieces and shows it on a separate view. The view is an
 * object of the level with a place of its own.
 */
#include "game/gameElementsPhysics/SwitchOnOff.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/SwitchView.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/levels/ALevel.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

void SwitchOnOff::readParameters(const Params& params) {
    MySensor::readParameters(params);
    params.read("targetSwitch", targetSwitch);
}

void SwitchOnOff::initialize() {
    MySensor::initialize();
    _graphics = &runningLevel().addObject(make<SwitchView>("switchView"));
    // The switch itself still holds layout units here, so the view gets a converted place.
    _graphics->setPosition(toPlayField(position(), shiftVert));
    _graphics->setRotation(rotation());
}

void SwitchOnOff::onContactBegin(Contact& contact) {
    if (!_active || !isBulbContact(*this, contact))
        return;
    engine().soundManager().startSound("soundSwitch");
    for (const std::string& targetName : targetSwitch) {
        auto* target = state()->objectByName<PhysicsObject>(targetName);
        if (!target) {
            diagnostic("---------ERROR: IL TARGET DELLO SWITCH_ON_OFF NON VALIDO----------");
            // The pieces named earlier have changed by now, while the switch stays active and its
            // picture still.
            return;
        }
        target->changeStateBySensor();
    }
    // A lasting switch stays active; a one-shot switch ignores later contacts.
    _active = !activeOnlyTime;
    _graphics->playAnimation(activeOnlyTime);
}

} // namespace tindravel
