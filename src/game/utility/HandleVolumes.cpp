#include "game/utility/HandleVolumes.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/GameData.h"

namespace tindravel {
namespace {

/// The ear hears a linear slider as all loud; this power evens it out.
constexpr double VOLUME_CURVE = 1.5;

} // namespace

double HandleVolumes::groupVolume(double sliderPosition) {
    if (!(sliderPosition > 0))
        return 0;
    return std::pow(std::min(sliderPosition, 1.0), VOLUME_CURVE);
}

void HandleVolumes::applySaved() {
    SoundManager& sounds = engine().soundManager();
    sounds.soundGroup("BGM").setVolume(groupVolume(GameData::XML_GAME.volumeBG));
    sounds.soundGroup("SFX").setVolume(groupVolume(GameData::XML_GAME.volumeSFX));
}

} // namespace tindravel
