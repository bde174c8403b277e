// The states of a level and of the bulb's view, with their fixed numbers.
#pragma once

namespace tindravel {

enum class StatoGioco {
    STATO_POWERUP = 0,   ///< A power-up is armed; the next drag aims it.
    STATO_CATAPULTA = 1, ///< The bulb rests and may be dragged.
    STATO_VOLO = 2,      ///< The bulb flies.
    STATO_RILANCIO = 3,  ///< The bulb has just been caught.
    STATO_WINNER = 4,
    STATO_GAMEOVER = 5,
    STATO_GAMEOVER_HANDLED = 1000, ///< Lost, and the end screen is on its way.
};

enum class BulbState {
    BULB_IDLE_POWER_UP = 0,
    BULB_IDLE = 1,
    BULB_CATAPULTA = 2, ///< Being dragged.
    BULB_VOLO = 3,
    BULB_BULLET_TIME = 4, ///< Held in a catapult point.
    BULB_WINNER = 5,
    BULB_GAME_OVER = 6,
    BULB_STATIC_POWER_UP = 7,
};

using enum StatoGioco;
using enum BulbState;

} // namespace tindravel
