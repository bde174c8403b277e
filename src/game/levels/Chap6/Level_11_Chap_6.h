// Level 81. The first touch of the spring "molla2" changes its speed, and the pull of the coils "bobina5"
// and "bobina2".
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

class Level_11_Chap_6 : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

protected:
    void handleContact(PhysicsObject& other) override;

private:
    bool _changed = false;
};

} // namespace tindravel
