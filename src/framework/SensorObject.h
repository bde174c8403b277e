// A body that stays where it is put, stops nothing and reports what passes through it.
#pragma once

#include "framework/PhysicsObject.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class SensorObject : public PhysicsObject {
public:
    SensorObject() { contactBeginEnabled = true; }

    EventSignal<Contact&> onSensorBegin;
    EventSignal<Contact&> onSensorEnd;

    void onContactBegin(Contact& contact) override { onSensorBegin.dispatch(contact); }
    void onContactEnd(Contact& contact) override { onSensorEnd.dispatch(contact); }

protected:
    void prepareBody() override;
    void prepareFixture() override;
};

} // namespace tindravel
