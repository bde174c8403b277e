// A static, slippery box: a wall of the level or a solid piece. Its place and sizes are layout units until
// it is added to the level, and pixels from then on.
#pragma once

#include "framework/PlatformObject.h"

namespace tindravel {

class MyPlatform : public PlatformObject {
public:
    double restitution = 0;

    /// Only a platform named "start" can be laid out inactive.
    bool activeOnStart() const { return _activeOnStart; }

protected:
    void readParameters(const Params& params) override;
    void prepareBody() override;
    void buildBody() override;
    void buildShape() override;
    void prepareFixture() override;

private:
    bool _activeOnStart = true;
};

} // namespace tindravel
