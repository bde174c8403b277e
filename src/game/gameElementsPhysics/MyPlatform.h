// A static, slippery box: a wall of the level or a solid piece. Its place and sizes are layout units until
// it is added to the level, and pixels from then on.
#pragma once

#include "game/gameElementsPhysics/SlipperyPlatform.h"

namespace tindravel {

class MyPlatform : public SlipperyPlatform<PlatformObject> {
protected:
    void readParameters(const Params& params) override;
    void buildBody() override;

private:
    bool _activeOnStart = true; ///< Only a platform named "start" can be laid out inactive.
};

} // namespace tindravel
