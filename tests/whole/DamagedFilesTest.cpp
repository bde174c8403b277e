// A damaged saved game, cloud text or layout gives a clear error or a sound result, and nothing worse.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"
#include "levels/LevelPlan.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "support/LevelPlayTest.h"
#include "whole/Abuse.h"

namespace tindravel {
namespace {

// Besides wrong types, the list has a number beyond the range of a double (1e999), one beyond a
// signed 32-bit integer (3e9), bytes that are not UTF-8 and a path that climbs out of its folder.
constexpr const char* ODD_VALUES[] = {"",     "0",     "-1",   "-0",    "0.001", "1e-30", "99999", "-99999",
                                      "1e30", "1e999", "nan",  "true",  "false", "bulb",  "floor", "\xff\xfe",
                                      "7",    "3e9",   "a, b", "&#x0;", "../..", "cata1", "out1",  "si"};

/// Most damage is to one value, since broken syntax is turned away at the door.
std::string damaged(std::string text, Random& random) {
    // One to three blows. A text that has become empty ends the loop, since it has no position
    // left to draw.
    for (int blows = 1 + random.below(3); blows > 0 && !text.empty(); --blows) {
        const std::size_t at = random.below(static_cast<int>(text.size()));
        // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the text.
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        // On a last line without a newline the length comes out far too large; erase and substr
        // cut it at the end of the text.
        const std::size_t lineLength = text.find('\n', at) - lineStart;
        switch (random.below(12)) {
        case 0:
            text[at] = static_cast<char>(random.below(256));
            break;
        case 1:
            // Cuts off the whole rest half of the time, otherwise at most 20 characters.
            text.erase(at, random.below(2) ? std::string::npos : 20);
            break;
        case 2:
            text.erase(lineStart, lineLength);
            break;
        case 3:
            // Doubles the line, so that an element can occur twice or be opened twice.
            text.insert(lineStart, text.substr(lineStart, lineLength));
            break;
        default:
            const bool inElement = random.below(6) == 0;
            // Looks forward from the drawn place for a value to replace: the text after a tag in
            // one case of six, otherwise an attribute. From BG="0.3" it takes out 0.3 and leaves
            // the quotes.
            const std::size_t found = text.find(inElement ? ">" : "=\"", at);
            const std::size_t start = found + (inElement ? 1 : 2);
            // With nothing found the blow does no damage, and `start`, which has wrapped, is not
            // used.
            if (found != std::string::npos)
                text.replace(start, text.find(inElement ? '<' : '"', start) - start,
                             anyOf(random, ODD_VALUES));
        }
    }
    return text;
}

struct DamagedSave : testing::Test, TestRuntime {
    DamagedSave() {
        // Constants has static values that outlive a test, so they are reset before the game is
        // made.
        Constants::reset();
        good = SavedGame::firstStart();
        good.level(1) = {true, 2, 17000};
        good.level(2).available = true;
    }

    SavedGame good;
    CapturedErrors errors;
};

TEST_F(DamagedSave, IsTurnedAwayOrReadAsAGameThatSavesAndLoadsWhole) {
    // Without a seed from the environment, stream 1 gives 1 * 1000 + 1 = 1001. The other tests
    // here take streams 2 and 3, so each draws its own sequence.
    Random random = abuseRandom(1);
    for (int round = abuseRounds(1'000, 40'000); round > 0; --round) {
        const std::string text = damaged(good.toXml(), random);
        // A text that is turned away passes; the checks are for what was read.
        if (const auto reading = SavedGame::readXml(text)) {
            ASSERT_EQ(SavedGame::fromXml(reading->game.toXml()), reading->game) << text;
            // Changes are listed exactly when the strict reading fails or gives a different game,
            // so no repair goes unmentioned and no sound text is reported.
            ASSERT_EQ(reading->changes.empty(), SavedGame::fromXml(text) == reading->game) << text;
        }
    }
}

TEST_F(DamagedSave, InTheCloudNeverTakesProgressAway) {
    Random random = abuseRandom(2);
    for (int round = abuseRounds(300, 40'000); round > 0; --round) {
        // The cloud holds the XML as a JSON string. Damage can leave bytes that are not UTF-8, on
        // which dump would throw by default; here it replaces them.
        const std::string value = nlohmann::json(damaged(good.toXml(), random))
                                      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        SavedGame local = good;
        // Errors of an earlier round must not excuse a change in this one.
        errors.lines.clear();
        // In about one round of four the JSON around the save is damaged as well.
        HandleXML_Game::synchronizeXml(random.below(4) ? value : damaged(value, random), local);
        // Once an error is reported, the local game must be as it was.
        ASSERT_TRUE(errors.lines.empty() || local == good) << value;
        // Without an error the game may have taken values from the cloud, but level 2 stays open
        // and the collectable stays from 2 to 3.
        ASSERT_TRUE(local.level(2).available && local.level(1).collectable >= 2 &&
                    local.level(1).collectable <= 3);
    }
}

// One row of the table below: `from` is a piece of a good save, `to` is put in its place, and
// `taken` turns the good game into the one that must be read from it.
struct DamagedValue {
    std::string_view from, to;
    std::string_view named; ///< In the diagnostic.
    void (*taken)(SavedGame&);
};

/// Each damage is in both copies.
const DamagedValue DAMAGED_VALUES[] = {
    {R"(BG="0.3")", R"(BG="loud")", "data/Volume@BG", [](SavedGame& game) { game.volumeBG = 0.7; }},
    {R"(BG="0.3")", R"(BG="1e300")", "data/Volume@BG", [](SavedGame& game) { game.volumeBG = 1; }},
    {R"(collectable="2")", R"(collectable="4")", "Chap0/punteggio[1]@collectable",
     [](SavedGame& game) { game.level(1).collectable = 3; }},
    {"<charges>0</charges>", "<charges>99999999999</charges>", "TrajectoryProjector/charges",
     [](SavedGame& game) { game.powerUps[0].charges = 1; }},
    {">17000<", ">1e999<", "Chap0/punteggio[1]", [](SavedGame& game) { game.level(1).punteggio = 0; }},
    {">17000<", ">1e308<", "Chap0/punteggio[1]", [](SavedGame& game) { game.level(1).punteggio = 24000; }},
    {">17000<", ">17400<", "Chap0/punteggio[1]", [](SavedGame& game) { game.level(1).punteggio = 17000; }},
    {R"(<Volume BG="0.3" SFX="0.4" />)", "", "data/Volume is missing",
     [](SavedGame& game) { game.volumeBG = game.volumeSFX = 0.7; }},
    {R"(<version value="0.9" />)", "", "data/version is missing",
     [](SavedGame& game) { game.version = Constants::APPLICATION_VERSION; }},
    {R"(<Chap1 available="true">)", R"(<Chap1 available="si">)", "Chap1@available",
     [](SavedGame& game) { game.chapters[1].available = false; }},
};

struct DamagedSaveInBothCopies : PlayTest {
    static SavedGame withProgress() {
        SavedGame game = SavedGame::firstStart();
        game.level(1) = {true, 2, 17000};
        game.level(2).available = game.chapters[1].available = game.level(15).available = true;
        game.videos[0] = {true, true};
        // Both volumes differ from the 0.7 that stands in for a missing one, so a lost value
        // shows.
        game.volumeBG = 0.3;
        game.volumeSFX = 0.4;
        game.version = "0.9";
        return game;
    }
    // Neither folder keeps an undamaged value that the other could be mended from.
    void writeBoth(const std::string& text) {
        for (const char* folder : {"/storage", "/documents"})
            ASSERT_FALSE(writeFileAtomically(data.path() + folder + "/Tindravel/gameState.xml", text));
    }
    static SavedGame onDisk(const std::string& folder) {
        // Waits for the files first, or the read could find the state before the save. A file that
        // is missing or does not read strictly throws at value() and fails the test.
        HandleXML_Game::finishSaving();
        return SavedGame::fromXml(readFile(folder + "/Tindravel/gameState.xml").value()).value();
    }
};

TEST_F(DamagedSaveInBothCopies, KeepsEveryValueThatReadsAndTakesTheNearestTheGameWrites) {
    for (const DamagedValue& damage : DAMAGED_VALUES) {
        // A row that removes its piece has an empty `to` and is named by `from`.
        SCOPED_TRACE(damage.to.empty() ? damage.from : damage.to);
        std::string text = withProgress().toXml();
        // If the save does not contain `from`, the position is npos and replace throws, so a stale
        // row cannot pass unnoticed.
        text.replace(text.find(damage.from), damage.from.size(), damage.to);
        writeBoth(text);
        SavedGame expected = withProgress();
        // A value that cannot be read becomes a default, as "loud" becomes 0.7; one out of range
        // becomes the nearest allowed, as collectable 4 becomes 3 and 17400 becomes 17000.
        damage.taken(expected);

        // Must exist before game() is first called, since that starts the game, which reads the
        // files.
        const CapturedErrors errors;
        ASSERT_EQ(game().screen(), "mainMenu");
        EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr(damage.named)));
        EXPECT_EQ(GameData::XML_GAME, expected);
        EXPECT_LE(engine().soundManager().soundGroup("BGM").volume(), 1);

        // Winning a level makes the game save, so the mended values must now be in both files.
        play("open 2\nlaunch -120 3\nuntil end win");
        for (const std::string& folder :
             {runtime().device.storageFolder(), runtime().device.documentsFolder()}) {
            const SavedGame saved = onDisk(folder);
            EXPECT_EQ(saved.level(1), expected.level(1));
            EXPECT_GT(saved.level(2).punteggio, 0);
            // Level 15 is the first of the second chapter. It stays open even in the row where the
            // chapter's own flag is lost.
            EXPECT_TRUE(saved.chapters[1].available == expected.chapters[1].available &&
                        saved.level(15).available);
            EXPECT_EQ(saved.volumeBG, expected.volumeBG);
            EXPECT_EQ(saved.volumeSFX, expected.volumeSFX);
        }
        // game() makes a new one only when none is there, and the next row needs a start that
        // reads its own files.
        closeGame();
    }
}

using DamagedLayout = LevelPlayTest;

TEST_F(DamagedLayout, IsReportedByNameOrPlays) {
    Random random = abuseRandom(3);
    const CapturedErrors errors;
    for (int round = abuseRounds(300, 20'000); round > 0; --round) {
        const int number = 1 + random.below(BOSS_LEVEL);
        const std::string file = "/Levels/" + levelName(number) + ".tmx";
        // Read from the source tree in each round, so damage does not add up; the result goes to
        // the fixture's own folder.
        const std::string text = damaged(readFile(sourceFolder() + file).value(), random);
        ASSERT_FALSE(writeFileAtomically(options.appDir + file, text));
        // Two kinds of exception are expected here. Another kind leaves the test body and fails
        // it.
        try {
            openLevel(game(), number);
            // One of 72 directions, 5 degrees apart from 0 to 355, with a strength from 2 to 4.
            launchBulb(game(), 5 * random.below(72), 2 + random.below(3));
            game().runFrames(120);
            game().drawFrame();
        } catch (const DriverError&) {
            // The layout has put the bulb out of the finger's reach.
        } catch (const FatalError& error) {
            ASSERT_THAT(error.what(), testing::HasSubstr(levelName(number))) << text;
            // The next round starts a new game instead of going on with one that stopped halfway
            // through opening a level.
            closeGame();
        }
    }
}

} // namespace
} // namespace tindravel
