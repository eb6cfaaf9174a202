#include "Classes/Manager/DataManager.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Stops.h"

namespace {

namespace fs = std::filesystem;
using namespace CsvConstants::FileName;
using namespace Stops;

/// Stops a reset at each of its file operations in turn, and launches the game on what each stop leaves.
class ResetStopsTest : public GameTest {
protected:
    fs::path folder() { return stage.host().options.data; }

    /// What a launch finds: the progress tables and the two counters.
    struct Found {
        std::map<std::string, std::string> tables;
        int time = 0, touches = 0;
    };
    Found launched()
    {
        stage.restart();
        Found found;
        for (const auto* name : {CONDITION, ITEM, EN_HINT})
            found.tables[name] = CsvManager::getInstance()->getCsvData(name)->toText();
        found.time = DataManager::getInstance()->getTime();
        found.touches = DataManager::getInstance()->getTouchCount();
        EXPECT_THAT(stage.errors(), IsEmpty());
        stage.quit();
        return found;
    }

    /// Every stop must leave the game as it was before the reset or as the reset leaves it, whole. Gives the latter,
    /// and leaves it on the disk.
    Found expectWholeAtEveryStop(const std::function<void()>& setUp, const std::function<void()>& reset)
    {
        stage.quit();
        const auto before = filesIn(folder());
        const auto launchedAfterStopAt = [&](int n) {
            restore(folder(), before);
            const auto ending = inChild(n, Fault::Stop, reset, [&] {
                stage.restart();
                setUp();
            });
            EXPECT_EQ(ending, n == 0 ? Completed : Stopped);
            return launched();
        };
        restore(folder(), before);
        const int operations = operationsOf(reset, [&] {
            stage.restart();
            setUp();
        });
        EXPECT_GT(operations, 1);
        auto fresh = launchedAfterStopAt(0);
        const auto old = launchedAfterStopAt(1);
        EXPECT_NE(old.tables, fresh.tables);
        for (int n = 2; n <= operations; ++n) {
            SCOPED_TRACE("stopped at file operation " + std::to_string(n) + " of " + std::to_string(operations));
            const auto found = launchedAfterStopAt(n);
            EXPECT_TRUE(found.tables == old.tables || found.tables == fresh.tables)
                << "the tables are a mixture of the old game and the new";
            // The counters of the new game may still count up after its tables are saved.
            if (found.tables == old.tables) {
                EXPECT_EQ(found.time, old.time);
                EXPECT_EQ(found.touches, old.touches);
            } else {
                EXPECT_LE(found.time, fresh.time);
                EXPECT_LE(found.touches, fresh.touches);
            }
            for (const auto& entry : fs::directory_iterator(folder()))
                EXPECT_FALSE(entry.path().filename().string().ends_with(".damaged")) << entry.path();
        }
        launchedAfterStopAt(0);
        return fresh;
    }
};

} // namespace

TEST_F(ResetStopsTest, ANewGameFromTheMenuIsWholeOrNotBegunAtEveryStop)
{
    completed({OPENING_SEEN, DOOR_UNLOCKED, TV_TOP_UNLOCKED});
    holding({ITEM_BANK, ITEM_KEY});
    used({ITEM_BREAD});
    ProgressManager::getInstance()->provideIncentive();
    DataManager::getInstance()->saveTime(123);
    DataManager::getInstance()->saveTouchCount(45);

    const auto fresh = expectWholeAtEveryStop(
        [&] {
            stage.enterRoom();
            stage.settle();
            press("itemList/menu");
            press("MenuLayer.csb/retry");
        },
        [&] {
            stage.tap("frame/Yes");
            stage.wait(2.5);
        });
    // The game scene counts on through its fade out.
    EXPECT_LE(fresh.time, 2);
    EXPECT_EQ(fresh.touches, 0);
    EXPECT_THAT(fresh.tables.at(CONDITION), Not(testing::HasSubstr(",1")));
    EXPECT_THAT(fresh.tables.at(ITEM), Not(testing::HasSubstr(",1")));
    EXPECT_THAT(fresh.tables.at(EN_HINT), Not(testing::HasSubstr(",1,")));
}

TEST_F(ResetStopsTest, TheSecondRoundIsWholeOrNotBegunAtEveryStop)
{
    // Round one is done but for its escape, and a second round was left behind by an earlier clear.
    completed({OPENING_SEEN, DOOR_UNLOCKED, DOOR_OPENED, REINDEER_RETURNED, FIREPLACE_UNLOCKED_2});
    holding({ITEM_KEY, ITEM_CORK});
    used({ITEM_BANK, GINGER_IN_FIREPLACE});

    expectWholeAtEveryStop([] {},
                           [&] {
                               stage.open("ClearScene");
                               stage.wait(1);
                           });
    stage.restart();
    EXPECT_TRUE(isComplete(ESCAPED));
    EXPECT_TRUE(isComplete(DOOR_OPENED));
    EXPECT_FALSE(isComplete(REINDEER_RETURNED));
    EXPECT_FALSE(isComplete(FIREPLACE_UNLOCKED_2));
    EXPECT_TRUE(isGot(ITEM_KEY));
    EXPECT_TRUE(isUsed(ITEM_BANK));
    EXPECT_FALSE(isGot(ITEM_CORK));
    EXPECT_FALSE(isGot(GINGER_IN_FIREPLACE));
}
