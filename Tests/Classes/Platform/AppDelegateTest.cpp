/*
 * Sends the game to the background and back, and checks what the activity is asked to do and what
 * reaches the disk. The reminder tests compare whole calls, with arguments and in order; the
 * saving tests look at the state before and after, so that a save can be put down to the move to
 * the background.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Records/Condition.h"
#include "Classes/Records/Hint.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"

namespace {

using Calls = std::vector<std::pair<std::string, std::vector<Activity::Argument>>>;

Calls callsSince(StageHost& host)
{
    Calls calls;
    // Empties the host's list, so the next use sees later calls alone.
    for (auto& call : std::exchange(host.calls, {}))
        calls.emplace_back(call.method, call.arguments);
    return calls;
}

using AppDelegateTest = GameTest;

// A reminder that fires on coming back, or that nags a player who has escaped, would be worse than none.
TEST_F(AppDelegateTest, TheReminderOfTheNextHintIsScheduledOnlyInTheBackgroundAndOnlyBeforeTheFirstEscape)
{
    // The escape comes second because nothing in the loop takes it back.
    for (const bool escaped : {false, true}) {
        SCOPED_TRACE(escaped);
        if (escaped)
            completed({ESCAPED});
        stage.enterRoom();
        callsSince(stage.host());
        const std::string hint = ProgressManager::getInstance()->getHint()->getHintText();
        ASSERT_FALSE(hint.empty());

        stage.background();
        // The old reminder is deleted before a new one is scheduled; the other way round, the new
        // one could be deleted with it.
        Calls expected{{"deletePush", {1}}};
        if (!escaped)
            expected.push_back({"push", {hint, 8, 1}});
        EXPECT_EQ(callsSince(stage.host()), expected);
        stage.foreground();
        EXPECT_EQ(callsSince(stage.host()), (Calls{{"deletePush", {1}}}));
    }
}

// The system may end the game in the background without a word, so what is not saved there is lost.
TEST_F(AppDelegateTest, GoingToTheBackgroundSavesTheTablesAndOnlyTheGameSceneSavesItsPlayTime)
{
    const auto savedConditions = [&] {
        // A table not yet written reads as empty text, which passes the check before the save.
        return Engine::Disk::read(stage.host().options.data / "Condition.csv").value_or("");
    };
    stage.enterRoom();
    stage.wait(5);
    ProgressManager::getInstance()->getCondition(BOTTLE_OPENED)->complate();
    const int played = static_cast<int>(GameScene::current()->playTime);
    ASSERT_THAT(savedConditions(), Not(testing::HasSubstr("2025,1")));
    ASSERT_LT(DataManager::getInstance()->getTime(), played);
    stage.background();
    EXPECT_THAT(savedConditions(), testing::HasSubstr("2025,1"));
    EXPECT_EQ(DataManager::getInstance()->getTime(), played);
    stage.foreground();

    stage.open("TitleScene");
    // 1 marks the stored time: outside the game scene the background must leave it as it is.
    DataManager::getInstance()->saveTime(1);
    stage.background();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 1);
}

} // namespace
