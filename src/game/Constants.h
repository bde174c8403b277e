// The compiled-in configuration, and the few run flags that screens and levels share. The states of a
// level and of the bulb are in levels/LevelStates.h.
#pragma once

#include <string>
#include <string_view>

#include "display/Color.h"

namespace tindravel {

class SystemVolume;

struct Constants {
    /// A level's design stage, in layout units.
    static constexpr double STAGE_WIDTH = 670;
    static constexpr double STAGE_HEIGHT = 378;
    static constexpr int NUM_TOT_CHAP = 7;
    static constexpr int NUM_TOT_LIVEL_FOR_CHAP = 14;
    static constexpr int NUM_TOT_VIDEO = 9;
    static constexpr int NUM_TOT_POWERUP = 4;

    static constexpr int RIMBALZI_POINTS_VALUE = 1000; ///< For each shield left.
    static constexpr int COINS_POINTS_VALUE = 6000;
    static constexpr int WATER_CHAPTER = 5;
    /// The share of its speed that the bulb loses in each update under water.
    static constexpr double COEFF_RALLENTAMENTO_WATER = 0.025;
    static constexpr double NORMAL_PHYSICS_STEP = 1.0 / 30;
    /// From this aspect ratio up a screen takes the wide pictures and bounds.
    static constexpr double SOGLIA_ASPECT_RATIO = 1.58;
    static constexpr double TIME_TRANSITIONS_MENU = 0.7; ///< Seconds.
    static constexpr Color COLOR_BUTTON_PRESS = 0xFFBBBBBB;

    static constexpr double VOLUME_RUNTIME_SOUND = 0.85;
    /// Below this music volume iOS lowers the system volume for a video.
    static constexpr double SOGLIA_VOLUME_IOS = 0.48;
    static constexpr std::string_view NOME_FILE_CLOUD_IOS = "saveTindravelGame";
    static constexpr std::string_view DIRECTORY_EXPANSION_FILES =
        "/Android/obb/com.halvenmoor.tindravel/main.1000001/";

    // Developer's switches.
    static constexpr bool DEBUG_PHYSICS = false;           ///< Draws the bodies over the level.
    static constexpr bool DEBUG_VIDEO = true;              ///< Android's videos lie in the application.
    static constexpr bool DEBUG_SBLOCCO_LEVELS = false;    ///< Opens every level and video.
    static constexpr bool DEBUG_SBLOCCO_POWER_UP = false;  ///< A new game has the four power-ups.
    static constexpr bool DEBUG_COMPARSA_POWER_UP = false; ///< Capsules appear even once collected.

    static constexpr std::string_view SHOW_MENU_INIT = "show menu init";
    static constexpr std::string_view RESOURCES_MENU_READY = "resourcesMenuReady";
    static constexpr std::string_view ON_BULLET_TIME_STEP_REACHED = "onBulletTimeStepReached";
    static constexpr std::string_view ON_START_BULLET_TIME = "onStartBulletTime";
    static constexpr std::string_view ON_END_BULLET_TIME = "onEndBulletTime";
    static constexpr std::string_view ON_BULLET_TIME_ZOOM_PHASE_END = "onBulletTimeZoomPhaseEnd";
    static constexpr std::string_view ON_BULLET_TIME_UPDATE = "onBulletTimeUpdate";

    // Below the application folder. HandleScale names the folders that depend on the scale.
    static inline const std::string ROOT_SOUND_FX = "assets/audio/fx/";
    static inline const std::string ROOT_SOUND_SOUNDTRACK = "assets/audio/soundtrack/";
    static inline const std::string ROOT_VIDEOS_IOS_AND_DEBUG = "video/";

    // Set by the running level.
    static inline double PHYSICS_STEP; ///< Seconds of physics a frame.
    static inline double ZOOM_OUT;
    static inline double ZOOM_IN;
    static inline int OFFSET_Y; ///< Pixels by which the play field is shifted down.

    // Run flags.
    static inline bool START_UP;       ///< The first menu has not been shown yet.
    static inline bool PAUSED;         ///< The pause menu is up, or no level has been made yet.
    static inline bool RESTART_ENGINE; ///< False once a level's end screen is due.
    static inline bool CACHE;          ///< The next level is the same one again, and keeps its assets.
    static inline bool CREATING_LEVEL; ///< A restart is being built.
    static inline bool PLAYING_VIDEO;
    static inline bool ICLOUD_ENABLED;

    // What start-up has found out about the device.
    static inline std::string APPLICATION_VERSION;
    static inline bool IOS;
    static inline bool ANDROID;
    static inline bool IS_IPHONE4_RETINA;
    static inline bool IS_IPHONE3GS;
    static inline SystemVolume* controllerVolumeIOS;

    /// Gives every variable its value at launch.
    static void reset();
};

} // namespace tindravel
