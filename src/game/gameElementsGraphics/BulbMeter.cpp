/*
 * Lays a needle and three unlit lamps over a dial picture, then plays a result on them. The
 * constructor sets the rest state that animationWinner departs from. That method only hands tweens
 * to the shared animation clock, so the sweep and the fades go on after it returns.
 */
#include "game/gameElementsGraphics/BulbMeter.h"

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "framework/GameEngine.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {
namespace {

constexpr Vec2 NEEDLE_HUB{161, 178};
constexpr double NEEDLE_AT_REST = toRadians(135);
constexpr double NEEDLE_STEP = toRadians(45);
constexpr double SWEEP_SECONDS = 2;
constexpr double LAMP_FADE_SECONDS = 0.3;

struct Socket {
    Vec2 place;
    double degrees;
};
constexpr std::array<Socket, 3> SOCKETS{{{{64, 268}, -89}, {{29, 177}, -50}, {{78, 79}, 0}}};

/// By coins, then by lamp: the seconds after which it lights, about when the needle passes it.
constexpr double LAMP_DELAYS[4][3] = {{}, {0.9}, {0.7, 1.0}, {0.7, 0.9, 1.2}};

} // namespace

BulbMeter::BulbMeter() {
    touchable = false;
    add<DisplayImage>(AssetsInit::winTextureAtlas().texture("Bulbometro"));

    _lancetta = &add<DisplayImage>(AssetsInit::winTextureAtlas().texture("BulbometroAgo"));
    // Puts the pivot inside the needle's picture, so that it swings about the dial's hub.
    _lancetta->alignPivot(0.48, 0.55);
    _lancetta->setPosition(NEEDLE_HUB * menuScaleFactor());
    _lancetta->rotation = NEEDLE_AT_REST;

    for (std::size_t index = 0; index < SOCKETS.size(); ++index) {
        DisplayNode& lamp = add<DisplayImage>(AssetsInit::winTextureAtlas().texture("BulbometroLight"));
        lamp.alignPivot();
        lamp.setPosition(SOCKETS[index].place * menuScaleFactor());
        lamp.rotation = toRadians(SOCKETS[index].degrees);
        lamp.alpha = 0;
        _vectLamp[index] = &lamp;
    }
}

void BulbMeter::animationWinner(int score) {
    // The target counts from the rest angle, not the present one: 0 coins still sweep to 135 + 45
    // = 180 degrees, 3 coins to 315.
    animationClock()
        .tween(*_lancetta, SWEEP_SECONDS, Transition::EaseInOutBack)
        .animate(_lancetta->rotation, NEEDLE_AT_REST + NEEDLE_STEP * (score + 1));
    engine().soundManager().startSound("soundLancetta");
    // With 0 coins nothing lights and the empty row is not read; with 2, lamp 0 waits 0.7 seconds
    // and lamp 1 waits 1.0.
    for (int lamp = 0; lamp < score; ++lamp)
        animationClock()
            .tween(*_vectLamp.at(lamp), LAMP_FADE_SECONDS, Transition::EaseInBack)
            .fadeTo(1)
            .delay(LAMP_DELAYS[score][lamp]);
}

Vec2 BulbMeter::pointOnPicture(Vec2 designPoint) const {
    return transform() * (designPoint * menuScaleFactor());
}

} // namespace tindravel
