// The hero's body: a light, slippery circle. What its contacts mean is the level's business.
#pragma once

#include "framework/PhysicsObject.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class Bulb : public PhysicsObject {
public:
    double raggio = 15; ///< The radius: layout units until the body is built, then pixels.
    double restitution = 0.5;
    double numeroRimbalzi = 6; ///< The hits that lose the level.
    Vec2 velocita;             ///< The launch velocity while the player aims, in metres per second.
    EventSignal<Contact&> onBeginContact;

    /// The highest launch speed, in metres per second.
    double velocitaMax() const;

    void update(double timeDelta) override;
    void onContactBegin(Contact& contact) override { onBeginContact.dispatch(contact); }

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;
    void prepareFixture() override;

private:
    double _velocitaMax = 15; ///< At scale factor 1.
};

/// Whether it is the bulb that touches `object` in this contact.
bool isBulbContact(const PhysicsObject& object, const Contact& contact);

} // namespace tindravel
