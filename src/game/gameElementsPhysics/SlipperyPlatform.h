// What each of the game's platforms adds to its stock kind: it is a box, laid out in layout units, with next
// to no friction and as springy as the layout says.
#pragma once

#include "framework/PlatformObject.h"
#include "game/gameElementsPhysics/Placement.h"

namespace tindravel {

template <std::derived_from<PlatformObject> Stock>
class SlipperyPlatform : public Stock {
public:
    double restitution = 0;

protected:
    void readParameters(const Params& params) override {
        Stock::readParameters(params);
        params.read("restitution", restitution, RESTITUTION_RANGE);
    }

    void prepareBody() override {
        scaleToPlayField(*this);
        Stock::prepareBody();
    }

    void buildShape() override { this->collisionShape = Shape::box(this->shapeWidth(), this->shapeHeight()); }

    void prepareFixture() override {
        Stock::prepareFixture();
        this->fixtureDefinition.friction = FRICTION;
        this->fixtureDefinition.restitution = restitution;
    }

private:
    static constexpr double FRICTION = 0.02;
};

} // namespace tindravel
