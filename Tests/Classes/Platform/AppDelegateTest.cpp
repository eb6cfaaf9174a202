#include "Classes/Manager/ProgressManager.h"
#include "Classes/Records/Hint.h"
#include "Tests/Support/GameTest.h"

namespace {

using Calls = std::vector<std::pair<std::string, std::vector<Activity::Argument>>>;

Calls callsSince(StageHost& host)
{
    Calls calls;
    for (auto& call : std::exchange(host.calls, {}))
        calls.emplace_back(call.method, call.arguments);
    return calls;
}

using AppDelegateTest = GameTest;

// A reminder that fires on coming back, or that nags a player who has escaped, would be worse than none.
TEST_F(AppDelegateTest, TheReminderOfTheNextHintIsScheduledOnlyInTheBackgroundAndOnlyBeforeTheFirstEscape)
{
    for (const bool escaped : {false, true}) {
        SCOPED_TRACE(escaped);
        if (escaped)
            completed({ESCAPED});
        stage.enterRoom();
        callsSince(stage.host());
        const std::string hint = ProgressManager::getInstance()->getHint()->getHintText();
        ASSERT_FALSE(hint.empty());

        stage.background();
        Calls expected{{"deletePush", {1}}};
        if (!escaped)
            expected.push_back({"push", {hint, 8, 1}});
        EXPECT_EQ(callsSince(stage.host()), expected);
        stage.foreground();
        EXPECT_EQ(callsSince(stage.host()), (Calls{{"deletePush", {1}}}));
    }
}

} // namespace
