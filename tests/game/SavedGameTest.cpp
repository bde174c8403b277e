/*
 * Checks how progress is kept in two XML copies, one in the storage folder and one in the
 * documents folder, and how a cloud text is merged into it. The fixture writes the copies with
 * chosen file times, since the time decides which counts as written last. HandleXML_Game::load
 * then reads them into GameData::XML_GAME, which the tests compare with a SavedGame built by hand.
 * By the time load returns, the tests expect both files to hold its result; a save asked for later
 * has to be awaited with finishSaving before the files are read.
 */
#include <chrono>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "game/GameData.h"
#include "game/utility/HandleDataScore.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Changes the first occurrence. If the pattern is absent, find gives npos and replace throws
// std::out_of_range, so a test whose pattern has left the XML stops instead of running on
// undamaged text.
std::string replaced(std::string text, std::string_view what, std::string_view with) {
    return text.replace(text.find(what), what.size(), with);
}

struct Saving : testing::Test, TestRuntime {
    // Some tests assign to Constants directly, and static values outlive the test object that set
    // them.
    Saving() { Constants::reset(); }

    static SavedGame advancedGame() {
        SavedGame advanced = SavedGame::firstStart();
        advanced.level(1) = {true, 2, 17000};
        advanced.level(2).available = true;
        // In double arithmetic this is 0.30000000000000004 and not 0.3, so a text form rounded to
        // a few digits would not read back as an equal game.
        advanced.volumeBG = 0.1 + 0.2;
        return advanced;
    }
    static void write(const std::string& path, const std::string& text) {
        // A true result means a failed write. ASSERT_FALSE leaves just this helper, so the calling
        // test runs on, already marked as failed.
        ASSERT_FALSE(writeFileAtomically(path, text));
    }
    /// As if written a minute before the other copy.
    static void writeEarlier(const std::string& path, const std::string& text) {
        write(path, text);
        // Two writes in a row may get equal times. Setting one back makes the order certain,
        // whichever of the two files a test writes first.
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) - std::chrono::minutes(1));
    }
    /// Once the saves asked for are made.
    static std::optional<std::string> onDisk(const std::string& path) {
        HandleXML_Game::finishSaving();
        return readFile(path);
    }
    void switchCloudOn() {
        Constants::IOS = Constants::ICLOUD_ENABLED = true;
        HandleXML_Game::load();
    }

    const std::string storage = device.storageFolder() + "/Tindravel/gameState.xml";
    const std::string documents = device.documentsFolder() + "/Tindravel/gameState.xml";
    // A reference to the live game state: it shows what a load brought without being fetched
    // again, and assigning to it changes the game itself.
    SavedGame& saved = GameData::XML_GAME;
    CapturedErrors errors;
};

TEST_F(Saving, AFirstStartWritesBothCopiesInTheirExactForm) {
    Constants::APPLICATION_VERSION = "1.2.3";
    HandleXML_Game::load();
    // Read without waiting for finishSaving, as load has to leave both files written. A missing
    // file makes value() throw.
    const std::string text = readFile(storage).value();
    EXPECT_EQ(readFile(documents), text);
    EXPECT_THAT(text, StartsWith(R"(<?xml version="1.0" encoding="utf-8" ?><data>
  <powerUp>
    <TrajectoryProjector>
      <available>false</available>
      <charges>0</charges>
      <delay>10</delay>
      <duration>10</duration>
    </TrajectoryProjector>
    <InvertGravity>)"));
    EXPECT_THAT(text, HasSubstr(R"(      <charges>1</charges>
      <delay>0</delay>
      <duration>30000</duration>
    </PortalGun>
  </powerUp>
  <Chapters>
    <Chap0 available="true">
      <punteggio available="true" collectable="0">0</punteggio>
      <punteggio available="false" collectable="0">0</punteggio>)"));
    EXPECT_THAT(text, HasSubstr(R"(    <video8 available="false" played="false" />
  </Videos>
  <iCloudEnable value="false" />
  <path url=")"));
    EXPECT_THAT(text, testing::EndsWith(R"(  <version value="1.2.3" />
  <Volume BG="0.7" SFX="0.7" />
</data>
)"));
    EXPECT_THAT(errors.lines, ElementsAre());
}

TEST_F(Saving, TheCopyWrittenLastWinsAndReadsBackExactly) {
    // Progress could come from either copy, so it is the volume that tells them apart: 0.7 in the
    // first start, 0.30000000000000004 in the advanced game.
    writeEarlier(documents, SavedGame::firstStart().toXml());
    write(storage, advancedGame().toXml());
    HandleXML_Game::load();
    EXPECT_EQ(saved, advancedGame());
}

TEST_F(Saving, ADamagedCopyIsMendedFromTheOtherAndKeptAsideIfItIsNoSavedGame) {
    const std::string good = advancedGame().toXml();
    const struct {
        std::string text;
        // True where the text does not parse or has another root element, so the whole file is set
        // aside as .bad. False where the XML is sound but one value is missing or unusable, and
        // just that value is replaced from the other copy.
        bool keptAside;
    } damaged[] = {
        {"", true},
        {good.substr(0, good.size() / 2), true},
        {"<other/>", true},
        {replaced(good, R"(<punteggio available="false" collectable="0">0</punteggio>)", ""), false},
        {replaced(good, "<video8", "<video9"), false},
        {replaced(good, "17000", "lots"), false},
        {replaced(good, R"(collectable="2")", R"(collectable="-1e99")"), false},
        {replaced(good, R"(SFX="0.7")", R"(SFX="nan")"), false},
    };
    for (const auto& [text, keptAside] : damaged) {
        // A .bad file left by the previous row would spoil the check that the later rows leave
        // none.
        std::filesystem::remove(storage + ".bad");
        write(storage, text);
        write(documents, good);
        errors.lines.clear();
        HandleXML_Game::load();
        EXPECT_EQ(saved, advancedGame()) << text;
        EXPECT_EQ(readFile(storage), good);
        // The set-aside file must hold the damaged text byte for byte. An empty file counts too:
        // optional("") differs from nullopt, which stands for no file.
        EXPECT_EQ(readFile(storage + ".bad"), keptAside ? std::optional(text) : std::nullopt);
        EXPECT_THAT(errors.lines, Contains(HasSubstr(keptAside ? "gameState.xml.bad" : " taken")));
    }
}

// A save may reach the documents copy and not the storage copy, or the other way round.
TEST_F(Saving, TheNewestProgressOfEitherCopyIsTakenWithTheSettingsOfTheCopyWrittenLast) {
    SavedGame behind = advancedGame();
    SavedGame ahead = advancedGame();
    ahead.level(1) = {true, 3, 19000};
    ahead.level(3).available = ahead.videos[2].played = ahead.powerUps[3].available = true;
    ahead.volumeBG = 0.2;
    ahead.iCloudEnable = true;
    for (const bool storageAhead : {false, true})
        for (const bool storageLast : {false, true}) {
            // The writes below keep one order, documents before storage; the time set back by
            // writeEarlier is what makes a copy the older one.
            const SavedGame& inStorage = storageAhead ? ahead : behind;
            const SavedGame& inDocuments = storageAhead ? behind : ahead;
            (storageLast ? writeEarlier : write)(documents, inDocuments.toXml());
            (storageLast ? write : writeEarlier)(storage, inStorage.toXml());
            HandleXML_Game::load();
            // With storage ahead and documents written last, level 1 comes from storage as 3 coins
            // and 19000 points, while volumeBG 0.30000000000000004 and iCloudEnable false come
            // from documents.
            SavedGame expected = ahead;
            const SavedGame& last = storageLast ? inStorage : inDocuments;
            expected.volumeBG = last.volumeBG;
            expected.iCloudEnable = last.iCloudEnable;
            EXPECT_EQ(saved, expected)
                << "storage ahead " << storageAhead << ", written last " << storageLast;
            EXPECT_EQ(readFile(storage), expected.toXml());
            EXPECT_EQ(readFile(documents), expected.toXml());
        }
}

// A win may bring a higher score with fewer coins, and the cloud more coins with a lower score; a kill
// between the two copies leaves the earlier record in the other.
TEST_F(Saving, ARecordOfTheCopyWrittenEarlierIsTakenOnlyWithNoLessOfEither) {
    // Records read available, coins, points. In the first row the earlier copy has more points,
    // 20000 against 19000, but fewer coins, 2 against 3, so it is refused. In the third it has
    // equal points and one coin more, so it is taken.
    const struct {
        SavedLevel last;
        SavedLevel earlier;
        SavedLevel kept;
    } records[] = {
        {{true, 3, 19000}, {true, 2, 20000}, {true, 3, 19000}},
        {{true, 1, 21000}, {true, 2, 20000}, {true, 1, 21000}},
        {{true, 2, 20000}, {true, 3, 20000}, {true, 3, 20000}},
        {{true, 2, 20000}, {true, 2, 21000}, {true, 2, 21000}},
        {{true, 0, 0}, {true, 1, 9000}, {true, 1, 9000}},
    };
    for (const auto& [last, earlier, kept] : records)
        for (const bool storageLast : {false, true}) {
            SavedGame lastGame = SavedGame::firstStart();
            SavedGame earlierGame = SavedGame::firstStart();
            lastGame.level(1) = last;
            earlierGame.level(1) = earlier;
            writeEarlier(storageLast ? documents : storage, earlierGame.toXml());
            write(storageLast ? storage : documents, lastGame.toXml());
            HandleXML_Game::load();
            EXPECT_EQ(saved.level(1), kept) << last.collectable << " coins, " << last.punteggio
                                            << " points; storage written last " << storageLast;
        }
}

TEST_F(Saving, AValueThatTheCopyWrittenLastDoesNotHoldIsTakenFromTheOther) {
    SavedGame older = advancedGame();
    // Differs from the newer 0.2 so that taking the whole Volume element from the older copy, and
    // not just SFX, would show.
    older.volumeBG = 0.9;
    older.volumeSFX = 0.4;
    SavedGame newer = advancedGame();
    newer.volumeBG = 0.2;
    for (const bool storageLast : {false, true}) {
        errors.lines.clear();
        const std::string& last = storageLast ? storage : documents;
        writeEarlier(storageLast ? documents : storage, older.toXml());
        write(last, replaced(newer.toXml(), R"(SFX="0.7")", R"(SFX="loud")"));
        HandleXML_Game::load();
        SavedGame expected = newer;
        expected.volumeSFX = older.volumeSFX;
        EXPECT_EQ(saved, expected) << "storage written last " << storageLast;
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(last + ": data/Volume@SFX is \"loud\"")));
        // Both matchers allow exactly one line, so a single message has to name the file, the
        // place, the bad text and the value used instead.
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("0.4 is taken")));
    }
}

TEST_F(Saving, OnlyWithoutAnySoundCopyDoesTheGameStartAfresh) {
    write(documents, advancedGame().toXml());
    HandleXML_Game::load();
    EXPECT_EQ(saved, advancedGame()) << "the storage folder was missing";

    // The state in memory is still the advanced game from the load above, so the first start
    // expected below also shows that load does not fall back on what was in memory.
    write(storage, "<data>");
    write(documents, "<data>");
    HandleXML_Game::load();
    EXPECT_EQ(saved, SavedGame::firstStart());
    EXPECT_EQ(readFile(documents + ".bad"), "<data>");
}

TEST_F(Saving, ACopyThatCannotBeWrittenKeepsItsContentsAndSparesTheOther) {
    HandleXML_Game::load();
    // A folder in the way of the temporary file stays there however often the write is tried.
    std::filesystem::create_directories(storage + ".tmp/in the way");
    HandleXML_Game::saveXML_GAME(advancedGame());
    // onDisk comes first because it waits for the save; the documents copy can then be read
    // directly.
    EXPECT_EQ(onDisk(storage), SavedGame::firstStart().toXml());
    EXPECT_EQ(readFile(documents), advancedGame().toXml());
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(storage)));
}

// The level tool forks the game in play.
TEST_F(Saving, AForkTakenWhileASaveIsWrittenSavesAsItsParentDoes) {
    HandleXML_Game::load();
    for (int round = 0; round < 5; ++round) {
        HandleXML_Game::saveXML_GAME(round % 2 ? advancedGame() : SavedGame::firstStart());
        // No finishSaving before this, so the save may still be under way. The child gets just the
        // thread that called fork, and a lock held by another thread would stay locked in it.
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            // Ends a child that hangs; without it the waitpid below would block for good. The
            // parent then sees a signal instead of an exit.
            alarm(10);
            HandleXML_Game::saveXML_GAME(advancedGame());
            // The verdict travels as the exit code, since a failed expectation in the child would
            // not reach the parent. _exit also skips the exit handlers and static destructors
            // inherited from the parent.
            _exit(onDisk(documents) == advancedGame().toXml() ? 0 : 1);
        }
        int status = 0;
        waitpid(copy, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "round " << round << ", status " << status;
    }
}

TEST_F(Saving, AWinOpensWhatFollowsAndKeepsOnlyABetterScore) {
    HandleXML_Game::load();
    HandleDataScore::updateScore(2, 17000, 1, 1);
    EXPECT_TRUE(saved.level(2).available);
    EXPECT_EQ(SavedGame::fromXml(*onDisk(storage)), saved);

    // With the file gone, its return would reveal a save. Three coins with an equal 17000 points
    // are no better score, so none is made.
    std::filesystem::remove(storage);
    HandleDataScore::updateScore(3, 17000, 1, 1);
    EXPECT_EQ(saved.level(1), (SavedLevel{true, 2, 17000}));
    EXPECT_FALSE(onDisk(storage)) << "nothing was news";

    // Points alone decide here: 18000 replaces 17000 although the coins drop from 2 to 1. The
    // cloud merge goes by coins instead.
    HandleDataScore::updateScore(1, 18000, 1, 1);
    EXPECT_EQ(saved.level(1), (SavedLevel{true, 1, 18000}));

    // Level 28 ends the second chapter, so the win opens level 29, the third chapter at index 2
    // and the named power-up.
    HandleDataScore::updateScore(0, 1000, 2, 28, "InvertGravity");
    EXPECT_TRUE(saved.chapters[2].available && saved.level(29).available && saved.powerUps[1].available);
    HandleDataScore::updateScore(3, 24000, 7, 98);
    EXPECT_EQ(saved.level(98).punteggio, 24000);
}

TEST_F(Saving, TheCloudAddsProgressAndTheRecordWithMoreCoins) {
    switchCloudOn();
    SavedGame theirs = SavedGame::firstStart();
    theirs.level(1) = {true, 3, 19000};
    theirs.level(2) = {true, 1, 12000};
    theirs.level(15).available = theirs.chapters[1].available = true;
    theirs.level(29) = {true, 3, 24000}; // In a chapter that neither has opened.
    theirs.videos[1].played = theirs.powerUps[0].available = true;
    theirs.volumeSFX = 0.2;
    HandleXML_Game::saveXML_GAME(theirs);
    // A copy, because synchronizeXml puts a new text under the same key. The XML is stored as a
    // JSON string, hence the escaped quotes.
    const std::string cloudText = device.cloud.at("saveTindravelGame");
    EXPECT_THAT(cloudText, StartsWith(R"("<?xml version=\"1.0\")"));

    saved.level(1) = {true, 2, 20000};
    saved.level(2) = {true, 1, 7000};
    saved.videos[1].available = true;
    // Level 1 takes their 3 coins over 20000 points. Level 2 has one coin on both sides, so the
    // local 7000 stays despite their 12000. Their level 29 and volume are left out of the
    // expectation.
    SavedGame merged = saved;
    merged.level(1) = theirs.level(1);
    merged.level(15).available = merged.chapters[1].available = true;
    merged.videos[1].played = merged.powerUps[0].available = true;

    HandleXML_Game::synchronizeXml(cloudText, saved);
    EXPECT_EQ(saved, merged);
    EXPECT_EQ(onDisk(documents), merged.toXml());
    EXPECT_THAT(device.cloud.at("saveTindravelGame"), HasSubstr(">7000<"));
}

TEST_F(Saving, ACloudTextThatIsNoWholeGameChangesNothing) {
    switchCloudOn();
    // In turn: broken JSON, JSON that is no string, a JSON string holding an empty game, and a
    // complete game not wrapped as a JSON string.
    for (const std::string& text :
         {std::string("{"), std::string("7"), std::string(R"("<data/>")"), advancedGame().toXml()}) {
        errors.lines.clear();
        HandleXML_Game::synchronizeXml(text, saved);
        EXPECT_EQ(saved, SavedGame::firstStart());
        EXPECT_EQ(errors.lines.size(), 1U);
    }
}

} // namespace
} // namespace tindravel
