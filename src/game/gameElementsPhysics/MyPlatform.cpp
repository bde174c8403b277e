/*
 * Builds a slippery platform whose body may begin inactive; only a piece named "start" reads that
 * setting.
 */
#include "game/gameElementsPhysics/MyPlatform.h"

namespace tindravel {

void MyPlatform::readParameters(const Params& params) {
    SlipperyPlatform::readParameters(params);
    if (name() == "start")
        params.read("activeOnStart", _activeOnStart);
}

void MyPlatform::buildBody() {
    SlipperyPlatform::buildBody();
    body().setActive(_activeOnStart);
}

} // namespace tindravel
