// A scene object that can own a body: the contact hooks and the flags that switch them on.
#pragma once

#include "framework/SceneObject.h"
#include "physics/Contact.h"

namespace tindravel {

class PhysicsObjectBase : public SceneObject, public BodyOwner {
public:
    bool contactBeginEnabled = false; ///< Governs `onContactEnd` too.
    bool preSolveEnabled = false;
    bool postSolveEnabled = false;

    /// The hooks run inside the world's step. They may change or destroy any body (see `PhysicsBody`).
    virtual void onContactBegin(Contact&) {}
    virtual void onContactEnd(Contact&) {}
    virtual void onPreSolve(Contact&) {}
    virtual void onPostSolve(Contact&) {}

    /// Freeze and restart the view of an object that animates it.
    virtual void pauseAnimation() {}
    virtual void restartAnimation() {}

protected:
    void deliverContact(ContactPhase phase, Contact& contact) override;
};

} // namespace tindravel
