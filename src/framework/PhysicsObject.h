// A scene object with a body. Its own place and sizes are pixels and degrees; `body()` counts in metres
// and radians. The body is built when the object is added to a state, by five steps that a subclass may
// override; from then on the object's place and rotation are the body's.
#pragma once

#include "framework/MyAPhysicsObject.h"
#include "physics/PhysicsBody.h"

namespace tindravel {

class PhysicsWorld;

// What a layout may give the pieces that take these from it.
inline constexpr Range FRICTION_RANGE{0, 100};
inline constexpr Range RESTITUTION_RANGE{0, 10};
inline constexpr Range DENSITY_RANGE{0, 1000};

class PhysicsObject : public MyAPhysicsObject {
public:
    double radius = 0; ///< 0: the shape is a box of `width` by `height`.

    Vec2 position() const override;
    void setPosition(Vec2 position) override;
    double rotation() const override;
    void setRotation(double degrees) override;

    /// Always safe to use; `body().exists()` tells whether it is in the world.
    PhysicsBody& body() { return _body; }
    const PhysicsBody& body() const { return _body; }

    double shapeWidth() const { return width / PIXELS_PER_METRE; }
    double shapeHeight() const { return height / PIXELS_PER_METRE; }
    double shapeRadius() const { return radius / PIXELS_PER_METRE; }

protected:
    void readParameters(const Params& params) override;
    void onRetire() override;

    /// Runs the five steps below, in their order.
    void attachPhysics() override;
    /// `bodyDefinition`: dynamic, at the object's place and rotation.
    virtual void prepareBody();
    virtual void buildBody();
    /// `collisionShape`: a circle if there is a radius, else a box.
    virtual void buildShape();
    /// `fixtureDefinition`: `collisionShape` in the default material.
    virtual void prepareFixture();
    virtual void buildFixture();
    /// Replaces the body's fixtures by running the last three steps again.
    void rebuildFixture();

    /// The world of the state; there from `prepareBody` on.
    PhysicsWorld& ownerWorld() const;

    BodyDefinition bodyDefinition;
    Shape collisionShape;
    FixtureDefinition fixtureDefinition;

private:
    PhysicsBody _body{this};
    bool _built = false;
};

/// The object that a body of a contact, a ray cast or a point query belongs to.
PhysicsObject& objectOf(const PhysicsBody& body);
PhysicsObject& otherContactObject(const PhysicsObject& object, const Contact& contact);
/// The circle that stands for a box, both in metres: its diameter is the mean of the two sides.
Shape circleShapeOf(double width, double height);

} // namespace tindravel
