// Which class stands behind each power-up index.
#include "game/GameData.h"
#include "game/powerUp/FireBall.h"
#include "game/powerUp/InvertGravity.h"
#include "game/powerUp/PortalGun.h"
#include "game/powerUp/TrajectoryProjector.h"

namespace tindravel {

namespace {

// Wraps each constructor in a function of one type, so that all of them fit in one array.
template <class T>
Owned<APowerUp> makeKind(const SavedPowerUp& saved) {
    return makeOwned<T>(saved);
}

// The position is the index: makePowerUp(2) gives a FireBall.
constexpr std::array MAKERS{makeKind<TrajectoryProjector>, makeKind<InvertGravity>, makeKind<FireBall>,
                            makeKind<PortalGun>};
static_assert(MAKERS.size() == POWER_UP_NAMES.size());

} // namespace

// An index out of range throws std::out_of_range from at().
Owned<APowerUp> makePowerUp(int index) {
    return MAKERS.at(index)(GameData::XML_GAME.powerUps.at(index));
}

} // namespace tindravel
