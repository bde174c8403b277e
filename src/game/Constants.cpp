/*
 * Puts the shared variables back to their launch values. Device findings are wiped too, so
 * recognising the device has to come afterwards.
 */
#include "game/Constants.h"

namespace tindravel {

void Constants::reset() {
    PHYSICS_STEP = NORMAL_PHYSICS_STEP;
    ZOOM_OUT = ZOOM_IN = 1;
    OFFSET_Y = 0;
    START_UP = PAUSED = RESTART_ENGINE = true;
    CACHE = CREATING_LEVEL = PLAYING_VIDEO = ICLOUD_ENABLED = false;
    APPLICATION_VERSION.clear();
    IOS = ANDROID = IS_IPHONE4_RETINA = IS_IPHONE3GS = false;
    controllerVolumeIOS = nullptr;
}

} // namespace tindravel
