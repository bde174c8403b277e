// Two bodies that touch, as the hooks of their owners see them. A contact lasts for one call only.
#pragma once

class b2Contact;

namespace tindravel {

class PhysicsBody;

class Contact {
public:
    Contact(b2Contact& contact, PhysicsBody& a, PhysicsBody& b) : _contact(contact), _a(a), _b(b) {}

    PhysicsBody& otherThan(const PhysicsBody& body) const { return &body == &_a ? _b : _a; }

    /// Lets the two pass through each other in this step. Has an effect before the solver only.
    void disable();

private:
    b2Contact& _contact;
    PhysicsBody& _a;
    PhysicsBody& _b;
};

/// Within a step a new contact begins, is announced before the solver and reported after it.
enum class ContactPhase { Begin, End, PreSolve, PostSolve };

/// What a body belongs to.
class BodyOwner {
public:
    virtual void deliverContact(ContactPhase phase, Contact& contact) = 0;

protected:
    ~BodyOwner() = default;
};

} // namespace tindravel
