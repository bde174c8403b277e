/*
 * Maps sound keys to effect files through constant tables and registers them with the engine's
 * SoundManager. One table serves the whole run; the others are drawn on for a level, mostly by the
 * type names passed in. addSounds also asks the running level about its exit, so that level must
 * already be the engine's current state. registeredEffectFiles walks the same tables to list what
 * is registered, so an effect kept outside them would be missed there.
 */
#include "game/utility/HandleSounds.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/gameElementsPhysics/ObloEnd.h"
#include "game/levels/ALevel.h"

namespace tindravel {
namespace {

struct Effect {
    std::string_view key;
    std::string_view file;
    int timesToPlay = 1;
};

// The type is a class name or, for a monster zone, its monster; one type may have several rows,
// and all that match are added.
struct EffectOfType {
    std::string_view type;
    Effect effect;
};

constexpr Effect GLOBAL_EFFECTS[] = {
    {"lose", "lose"},
    {"vittoria", "vittoria"},
    {"soundPowerUp", "powerup"},
    {"soundConfermaPowerup", "confermaPowerup"},
    {"soundFinePowerup", "finePowerup"},
    {"soundPallaDiFuoco", "pallaLaser"},
    {"soundPortal", "portal"},
    {"teleporterIn", "teleporter"}, // The portal gun and the boss need it where no teleporter stands.
    {"soundLancio", "lancio"},
    {"soundTocco", "tocco"},
    {"soundSconfitta", "sconfitta"},
    {"soundMenu", "menu"},
    {"soundSteam", "steam"},
    {"soundLancetta", "lancetta"},
    {"soundLampBulbometro", "lamp"},
};

constexpr Effect IMPACTS[] = {{"metal", "metal"}, {"vetro", "vetro"}};
// Stands apart from the table because two cases add it: a SensorPowerUp in the level, and an exit
// with a capsule.
constexpr Effect POWER_UP_JINGLE{"soundCollectablePU", "pwrupJingle"};
constexpr Effect MONSTER_EXPLOSION{"explosionMonster", "explosionMonster"};

constexpr EffectOfType EFFECTS_BY_TYPE[] = {
    {"CatapultPoint", {"catapultSoundLoop", "catapultLoop", SoundSettings::ENDLESS}},
    {"CatapultPoint", {"catapultSoundEnter", "catapultEnter"}},
    {"CatapultPoint", {"catapultSoundLamp", "catapultLamp"}},
    {"MyCoin", {"collectable", "collectable"}},
    {"ObloEnd", {"obloEnd", "obloEnd"}},
    {"Molla", {"mollaIn", "mollaIn"}},
    {"Molla", {"mollaOut", "mollaOut"}},
    {"Molla", {"mollaRotate", "mollaRotate"}},
    {"Molla", {"mollaOn", "mollaOn"}},
    {"SwitchOnOff", {"soundSwitch", "switch"}},
    {"SensorPowerUp", POWER_UP_JINGLE},
    {"spider", MONSTER_EXPLOSION},
    {"spider", {"passoRagno", "passoRagno", SoundSettings::ENDLESS}},
    {"caterpillar", MONSTER_EXPLOSION},
    {"caterpillar", {"soundCaterpillar", "cannoneBruco"}},
    {"blowfish", MONSTER_EXPLOSION},
    {"blowfish", {"soundPescePalla", "pescePalla"}},
    {"Tesla", {"soundRift", "rift"}},
    {"Tesla", {"soundSparoTesla", "sparoTesla"}},
    {"Tesla", {"soundTeslaDead", "teslaDead"}},
    {"Tesla", {"soundTeslaLost", "teslaLost"}},
    {"Tesla", {"soundTeslaTrasport", "teslaTrasport"}},
    {"Tesla", {"soundTeslaWin", "teslaWin"}},
    {"Tesla", {"soundColpoAVuoto", "colpoaVuoto"}},
};

// registeredEffectFiles builds the same path by itself, so a change of folder or file ending has
// to be made in both places.
void registerEffect(const Effect& effect) {
    engine().soundManager().registerSound(
        effect.key,
        {Constants::ROOT_SOUND_FX + std::string(effect.file) + ".mp3", "SFX", effect.timesToPlay});
}

// The cast gives null when the current state is not an ALevel, and the answer is then false.
bool exitCarriesCapsule() {
    const auto* level = dynamic_cast<const ALevel*>(engine().currentState());
    return level && level->endLevelSensor().obloSpecialPU;
}

} // namespace

void HandleSounds::addGlobalSounds() {
    engine().soundManager().registerSound(
        "soundtrackMenu", {Constants::ROOT_SOUND_SOUNDTRACK + "menu.mp3", "BGM", SoundSettings::ENDLESS});
    for (const Effect& effect : GLOBAL_EFFECTS)
        registerEffect(effect);
}

std::vector<std::string> HandleSounds::addSounds(const std::vector<std::string>& types) {
    // Keys are appended without a search for duplicates: a level with a spider and a blowfish gets
    // "explosionMonster" twice.
    std::vector<std::string> keys;
    // A key that a replay has kept keeps its sound, so registering it again loads nothing.
    const auto add = [&keys](const Effect& effect) {
        registerEffect(effect);
        keys.emplace_back(effect.key);
    };

    // The impact sounds are added for every level, whatever its types.
    for (const Effect& effect : IMPACTS)
        add(effect);
    for (const std::string& type : types) {
        for (const EffectOfType& row : EFFECTS_BY_TYPE)
            if (row.type == type)
                add(row.effect);
        if (type == "ObloEnd" && exitCarriesCapsule())
            add(POWER_UP_JINGLE);
    }
    return keys;
}

std::vector<std::string> HandleSounds::registeredEffectFiles() {
    const SoundManager& sounds = engine().soundManager();
    std::vector<std::string> files;
    const auto addIfRegistered = [&](const Effect& effect) {
        std::string file = Constants::ROOT_SOUND_FX + std::string(effect.file) + ".mp3";
        // The key decides whether an effect counts, the file whether it is already listed, so the
        // explosion that three monsters share appears once.
        if (sounds.hasSound(effect.key) && std::ranges::find(files, file) == files.end())
            files.push_back(std::move(file));
    };
    for (const Effect& effect : GLOBAL_EFFECTS)
        addIfRegistered(effect);
    for (const Effect& effect : IMPACTS)
        addIfRegistered(effect);
    addIfRegistered(POWER_UP_JINGLE);
    for (const EffectOfType& row : EFFECTS_BY_TYPE)
        addIfRegistered(row.effect);
    return files;
}

} // namespace tindravel
