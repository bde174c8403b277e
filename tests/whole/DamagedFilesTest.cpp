// A damaged saved game, cloud text or layout gives a clear error or a sound result, and nothing worse.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"
#include "levels/LevelPlan.h"
#include "runtime/Diagnostics.h"
#include "support/LevelPlayTest.h"
#include "whole/Abuse.h"

namespace tindravel {
namespace {

constexpr const char* ODD_VALUES[] = {"",     "0",     "-1",   "-0",    "0.001", "1e-30", "99999", "-99999",
                                      "1e30", "1e999", "nan",  "true",  "false", "bulb",  "floor", "\xff\xfe",
                                      "7",    "3e9",   "a, b", "&#x0;", "../..", "cata1", "out1",  "si"};

/// Most damage is to one value, since broken syntax is turned away at the door.
std::string damaged(std::string text, Random& random) {
    for (int blows = 1 + random.below(3); blows > 0 && !text.empty(); --blows) {
        const std::size_t at = random.below(static_cast<int>(text.size()));
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::size_t lineLength = text.find('\n', at) - lineStart;
        switch (random.below(12)) {
        case 0:
            text[at] = static_cast<char>(random.below(256));
            break;
        case 1:
            text.erase(at, random.below(2) ? std::string::npos : 20);
            break;
        case 2:
            text.erase(lineStart, lineLength);
            break;
        case 3:
            text.insert(lineStart, text.substr(lineStart, lineLength));
            break;
        default:
            const bool inElement = random.below(6) == 0;
            const std::size_t found = text.find(inElement ? ">" : "=\"", at);
            const std::size_t start = found + (inElement ? 1 : 2);
            if (found != std::string::npos)
                text.replace(start, text.find(inElement ? '<' : '"', start) - start,
                             anyOf(random, ODD_VALUES));
        }
    }
    return text;
}

struct DamagedSave : testing::Test, TestRuntime {
    DamagedSave() {
        Constants::reset();
        good = SavedGame::firstStart();
        good.level(1) = {true, 2, 17000};
        good.level(2).available = true;
    }

    SavedGame good;
    CapturedErrors errors;
};

TEST_F(DamagedSave, IsTurnedAwayOrSavesAndLoadsAgain) {
    Random random = abuseRandom(1);
    for (int round = abuseRounds(1'000, 40'000); round > 0; --round) {
        const std::string text = damaged(good.toXml(), random);
        if (const auto game = SavedGame::fromXml(text)) {
            const auto again = SavedGame::fromXml(game->toXml());
            ASSERT_TRUE(again && again->chapters == game->chapters && again->powerUps == game->powerUps)
                << text;
        }
    }
}

TEST_F(DamagedSave, InTheCloudNeverTakesProgressAway) {
    Random random = abuseRandom(2);
    for (int round = abuseRounds(300, 40'000); round > 0; --round) {
        const std::string value = nlohmann::json(damaged(good.toXml(), random))
                                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        SavedGame local = good;
        errors.lines.clear();
        HandleXML_Game::synchronizeXml(random.below(4) ? value : damaged(value, random), local);
        ASSERT_TRUE(errors.lines.empty() || local == good) << value;
        ASSERT_TRUE(local.level(2).available && local.level(1).collectable >= 2 &&
                    local.level(1).collectable <= 3);
    }
}

using DamagedLayout = LevelPlayTest;

TEST_F(DamagedLayout, IsReportedByNameOrPlays) {
    Random random = abuseRandom(3);
    const CapturedErrors errors;
    for (int round = abuseRounds(300, 20'000); round > 0; --round) {
        const int number = 1 + random.below(BOSS_LEVEL);
        const std::string file = "/Levels/" + levelName(number) + ".tmx";
        const std::string text = damaged(readFile(sourceFolder() + file).value(), random);
        ASSERT_FALSE(writeFileAtomically(options.appDir + file, text));
        try {
            openLevel(game(), number);
            launchBulb(game(), 5 * random.below(72), 2 + random.below(3));
            game().runFrames(120);
            game().drawFrame();
        } catch (const DriverError&) {
            // The layout has put the bulb out of the finger's reach.
        } catch (const FatalError& error) {
            ASSERT_THAT(error.what(), testing::HasSubstr(levelName(number))) << text;
            closeGame();
        }
    }
}

} // namespace
} // namespace tindravel
