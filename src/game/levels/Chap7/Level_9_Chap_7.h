// Level 93. Every touch of the spring "m4" tunes it and the coil "bobina3", by the scale factor and by
// whether "switch2" is still whole.
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

class Level_9_Chap_7 : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

protected:
    void handleContact(PhysicsObject& other) override;
};

} // namespace tindravel
