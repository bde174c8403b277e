/*
 * Feeds text commands to a game without a window and reads back one JSON answer per line, or lets
 * play() throw at the first command that fails. The tests cover the command language, pressing
 * buttons by name, repeatable pictures, video length and layouts read from a folder. The fixture's
 * game lasts until closeGame(), so commands given in several calls go on from the same frame.
 */
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "display/PictureHeader.h"
#include "display/Stage.h"
#include "driver/Answers.h"
#include "driver/HeadlessDevice.h"
#include "runtime/Files.h"
#include "support/PlayTest.h"
#include "ui/TouchButton.h"

namespace tindravel {
namespace {

using testing::HasSubstr;

struct DriverTest : PlayTest {
    // Runs the script against the fixture's current game and keeps the overall verdict in
    // succeeded, which the next call overwrites.
    std::vector<Json> answersTo(const std::string& script, OnError onError = OnError::GoOn) {
        std::istringstream commands(script);
        std::stringstream output;
        succeeded = answerCommands(game(), commands, output, onError);
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(Json::parse(line));
        return answers;
    }

    bool succeeded = false;
};

TEST_F(DriverTest, BeginsAtTheMainMenuAndAnswersEachCommand) {
    // Blank lines and comments get no answer, so five lines give three. The last condition holds
    // already, so it takes no frame and repeats the answer before it, frame number included.
    const auto answers = answersTo("wait 0\n\n# a comment\n  wait 7 # another\nuntil screen mainMenu\n");
    ASSERT_EQ(answers.size(), 3);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(answers[0]["screen"], "mainMenu");
    EXPECT_EQ(answers[1]["frame"], answers[0]["frame"].get<int>() + 7);
    EXPECT_EQ(answers[2], answers[1]);
}

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutStopsAScriptButNotAConversation) {
    for (const std::string bad : {"fly", "wait", "wait 1 2", "wait -1", "wait 1.5", "down 0 x 1",
                                  "press nothing", "until colour red", "until quit true", "\xff"}) {
        const auto answers = answersTo(bad + "\nwait 1");
        // Two answers show that the wait after the bad command was still carried out, though the
        // run as a whole counts as failed.
        ASSERT_EQ(answers.size(), 2) << bad;
        EXPECT_TRUE(answers[0].contains("error") && !answers[1].contains("error") && !succeeded) << bad;
    }
    // With Stop the error itself is the last answer.
    EXPECT_EQ(answersTo("fly\nwait 1", OnError::Stop).size(), 1);
    EXPECT_THAT([&] { play("wait 1\nfly"); }, testing::ThrowsMessage<DriverError>(HasSubstr("line 2")));
}

TEST_F(DriverTest, PressesAButtonByNamePictureOrLabelIfAPlayerCould) {
    game();
    TexturePage page("card.png", 40, 40);
    std::string pressed;
    std::array<TouchButton, 2> cards;
    // The counter goes up before its second use, so the cards get the labels 1 and 2 and stand at
    // x 50 and 100. Both carry the picture name "card", which leaves the label to tell them apart.
    for (int i = 0; TouchButton & card : cards) {
        card.setPicture(Texture::whole(page, "card"));
        card.label = std::to_string(++i);
        card.x = 50 * i;
        card.touched.add(card,
                         [&](const TouchEvent& event) { pressed += event.isRelease() ? card.label : ""; });
        stage().addChild(card);
    }
    play("press card:2\npress card\npress :2\nbackground\npress :1\nforeground");
    // Card 2 by picture and label, card 1 as the first match for the picture alone, then card 2 by
    // label. The press made in the background leaves no mark.
    EXPECT_EQ(pressed, "212");

    cards[0].visible = false;
    // The card is 40 wide, so it now ends at -60, left of the screen. With the other one hidden,
    // no card is left that a player could touch.
    cards[1].x = -100;
    EXPECT_THROW(game().press("card"), DriverError);
}

TEST_F(DriverTest, GamesInOneProcessDrawTheSamePictureAndHaveNoThreadBeforeThat) {
    options.screen = {480, 320};
    const auto threads = [] {
        // Linux lists one entry per thread of the process in this folder.
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
    };
    const auto threadsBefore = threads();
    play("wait 50");
    EXPECT_EQ(threads(), threadsBefore);
    EXPECT_GT(answersTo("shot " + data / "first.png").at(0)["drawCalls"], 0);
    EXPECT_EQ(readPictureSize(data / "first.png").width, 480);

    closeGame();
    // A new game reaches the same 50 frames as the first, as 20 and 30. The shot in between must
    // not change what is drawn later.
    play("wait 20\nshot " + data / "between.png" + "\nwait 30\nshot " + data / "second.png");
    // Comparing inside EXPECT_TRUE keeps the bytes of both pictures out of a failure message.
    EXPECT_TRUE(readFile(data / "first.png") == readFile(data / "second.png"));
}

TEST_F(DriverTest, AVideoLastsItsLengthInFramesOfTheForeground) {
    const std::string path = data / "video6.mp4";
    std::filesystem::copy(sourceFolder() + "/tests/data/red-then-blue.mp4", path);
    Owned<VideoStream> video = game().device().openVideo(path);
    // The listener destroys the very stream that is calling it, so the stream must bear being
    // deleted while it reports its end.
    video->finished.add(*video, [&] { video.reset(); });
    // 30 and 29 frames in the foreground make 59, one short of the end; the 100 in the background
    // do not count.
    play("wait 30\nbackground\nwait 100\nforeground\nwait 29");
    EXPECT_EQ(game().video(), 6);
    play("wait 1");
    EXPECT_EQ(game().video(), std::nullopt);
}

TEST_F(DriverTest, LayoutsMayComeFromTheFolder) {
    options.appDir = data.path();
    HeadlessDevice device(options, true);
    for (const char* text : {"first draft", "second draft"}) {
        // The write returns something false when it succeeds. Reading a second text through the
        // same device shows that the first one was not kept.
        ASSERT_FALSE(writeFileAtomically(data / "Levels/Level1_Chap_1.tmx", text));
        EXPECT_EQ(device.builtInFile("Levels/Level1_Chap_1.tmx"), text);
    }
    // This test puts no such file in the folder, yet it is found, so the folder adds to the
    // built-in files and does not replace them.
    EXPECT_TRUE(device.builtInFile("assets/builtin/icon.png"));
}

} // namespace
} // namespace tindravel
