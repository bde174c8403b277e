// A teleporter's entry. The bulb that flies into its open side vanishes, and comes out of the exit marker
// half a second later at the speed he had. Turned less than 90 degrees it is open to the right, else to
// the left.
//
// The portal gun and the boss each own one that is never added to the level, and call its three moves.
#pragma once

#include "framework/TeleporterObject.h"

#include <deque>
#include <optional>

namespace tindravel {

class MyTeleporterOut;

class MyTeleporter : public TeleporterObject {
public:
    std::string exitReference; ///< The name of the exit marker.

    // Places are pixels. The first two stop the object, and half a second of play later put whoever is the
    // passenger by then on the target again and give the bulb the kept velocity.

    /// Keeps the bulb hidden and in place meanwhile, and begins the level's teleport phase. The caller starts
    /// the hold that ends it.
    void directTeleport(PhysicsObject& object, Vec2 place);
    /// Leaves the bulb in sight, and ends the level's teleport phase.
    void safePointTeleport(PhysicsObject& object, Vec2 place);
    /// Only moves the object.
    void teslaPort(PhysicsObject& object, Vec2 place);

    void onContactBegin(Contact& contact) override;
    void update(double timeDelta) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;

private:
    void teleportHero(const MyTeleporterOut& exit);
    void stopAndMove(PhysicsObject& object, Vec2 place);
    void startWait();
    void onStep();
    void giveBack();

    bool _opensLeft = false;
    bool _pinned = false; ///< directTeleport's bulb is put back on the target at every step until his return.
    /// Steps of play until the return of each move under way, the first first. Each has a return of its own.
    std::deque<int> _stepsToReturns;
    std::optional<Vec2> _velIngressoHero; ///< An entry needs none: the frozen body keeps its own.
};

} // namespace tindravel
