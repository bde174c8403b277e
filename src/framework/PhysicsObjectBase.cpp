/*
 * Passes a contact phase to its hook if the matching flag is on; otherwise the phase is dropped
 * without a trace.
 */
#include "framework/PhysicsObjectBase.h"

namespace tindravel {

void PhysicsObjectBase::deliverContact(ContactPhase phase, Contact& contact) {
    if (phase == ContactPhase::Begin && contactBeginEnabled)
        onContactBegin(contact);
    else if (phase == ContactPhase::End && contactBeginEnabled)
        onContactEnd(contact);
    else if (phase == ContactPhase::PreSolve && preSolveEnabled)
        onPreSolve(contact);
    else if (phase == ContactPhase::PostSolve && postSolveEnabled)
        onPostSolve(contact);
}

} // namespace tindravel
