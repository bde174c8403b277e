// The pause menu.
#pragma once

#include "ui/NavigatorScreen.h"

namespace tindravel {

class MenuGameScreen : public NavigatorScreen {};

} // namespace tindravel
