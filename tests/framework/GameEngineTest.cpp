/*
 * Runs a small engine tick by tick and compares the order in which its levels are created,
 * updated, timed and destroyed. Opening a level raises levelChanged, the engine takes the new
 * state over from there, and the next tick puts it in place. The levels append to one shared
 * journal, where + is initialize, a dot is update, ! is the timer and - is destroy.
 */
#include "framework/GameEngine.h"

#include "audio/SilentOutput.h"
#include "display/PictureHeader.h"
#include "framework/GameState.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace tindravel {
namespace {

// Shared by all levels and tests, so the fixture clears it before each test.
std::string journal;

/// Writes what happens to it into the journal, under the name of its layout's first piece.
struct NotingLevel : GameState {
    explicit NotingLevel(const Layout& layout) : name(layout.entries.at(0).name) {}

    void initialize() override {
        // The engine must already name the new state as current while that state initializes.
        EXPECT_EQ(engine().currentState(), this);
        journal += "+" + name;
        // Bound to the level, so the timer goes when the level does. It falls due one tick after
        // initialize, as the journals below show.
        runtime().clock.after(30, *this, [this] { journal += "!" + name; });
    }
    void update(double) override { journal += "." + name; }
    void destroy() override { journal += "-" + name; }

    std::string name;
};

struct SmallEngine : GameEngine {
    SmallEngine(TextureLoader& loader, AudioOutput& audio) : GameEngine(loader, audio) {
        startRenderer(640, 480);
        // The signal hands over the owner itself, and the move leaves it empty for any listener
        // called later.
        levelSequence.levelChanged.add(
            *this, [this](Owned<GameState>& level) { setCurrentState(std::move(level)); });
    }
};

struct GameEngineTest : testing::Test, TestRuntime {
    GameEngineTest() {
        journal.clear();
        // Must be set before a level is opened, because the layouts written below are looked up by
        // name in this folder.
        device.appFolder = device.data.path();
        for (const std::string name : {"a", "b"}) {
            EXPECT_FALSE(writeFileAtomically(device.data / name, "<map><objectgroup><object name='" + name +
                                                                     "'/></objectgroup></map>"));
            // The table keeps a maker and a file name; the one object in each file gives the level
            // the same name as its file.
            game.levelSequence.levelTable.push_back(
                {[](Layout layout) -> Owned<GameState> { return makeOwned<NotingLevel>(layout); }, name});
        }
    }

    SizeOnlyTextureLoader loader;
    SilentOutput audio;
    SmallEngine game{loader, audio};
};

TEST_F(GameEngineTest, AStateIsReplacedAtTheNextTickWithItsTimersAndStandsBeneathTheMenus) {
    DisplaySprite& menus = stage().add<DisplaySprite>();
    game.levelSequence.openLevel(1);
    // Opening only records the wish; nothing is current until the tick.
    EXPECT_EQ(game.currentState(), nullptr);
    game.tick();
    game.levelSequence.openNextLevel();
    game.tick();
    game.levelSequence.openNextLevel(); // There is none.
    game.tick();
    // The second tick shows -a and no !a, so the first level's timer was dropped with it. The
    // third ticks on with b, since there was no level to follow.
    EXPECT_EQ(journal, "+a.a-a+b.b!b.b");
    // The menus were added first, yet the level comes before them among the children and so is
    // drawn beneath.
    EXPECT_EQ(stage().children(), (std::vector<DisplayNode*>{game.levelSequence.runningLevel(), &menus}));
}

TEST_F(GameEngineTest, WithoutFocusTheStateRestsButTimersRun) {
    game.runningChanged.add(game, [](bool running) { journal += running ? "(on)" : "(off)"; });
    game.levelSequence.openLevel(1);
    game.tick();
    game.setFocus(false);
    game.setRunning(false);
    game.tick();
    game.setFocus(true);
    game.tick();
    // Losing focus and then stopping reports one (off). In the tick without focus the timer fires
    // but no update follows, and regaining focus is enough to turn running on again.
    EXPECT_EQ(journal, "+a.a(off)!a(on).a");
}

TEST_F(GameEngineTest, OnIOSLayoutFilesAreNotRead) {
    game.levelSequence.createLevelsForIOS();
    EXPECT_THROW(game.levelSequence.openLevel(1), FatalError);
}

} // namespace
} // namespace tindravel
