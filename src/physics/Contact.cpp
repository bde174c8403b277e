/*
 * Switches off a Box2D contact, which Box2D enables again at its next update.
 */
#include "physics/Contact.h"

#include <box2d/b2_contact.h>

namespace tindravel {

void Contact::disable() {
    _contact.SetEnabled(false);
}

} // namespace tindravel
