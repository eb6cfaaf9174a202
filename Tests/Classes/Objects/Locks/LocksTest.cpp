#include "Tests/Support/GameTest.h"

#include "Classes/Manager/ProgressManager.h"
#include "Classes/Objects/Left/Corn.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Engine/Storage/Disk.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace {

/// A lock's answer as the buttons to tap from its first state, one digit a tap, and what its first button shows
/// after each of its taps until it is back at its first state: a title, or the number of the picture that shows
/// (0 for none). A lock of plain buttons shows nothing.
struct Answer {
    const char* lock;
    const char* taps;
    const char* firstButtonSteps;
    ConditionType completes;
    ItemType needs = ITEM_NONE;
    /// How long input stays off from the success.
    float blockSeconds = 2;
};

const Answer ANSWERS[] = {
    {"FireplaceBlackInput", "12255", "MLS", FIREPLACE_UNLOCKED, ITEM_ENERGY_DRINK},
    {"FireplaceBlackInput2", "122335", "231", FIREPLACE_UNLOCKED_2},
    {"DoorInput", "312213", "", DOOR_UNLOCKED, ITEM_NONE, 3},
    {"ToasterDrawerInputTop", "222333", "2341", CHEST_TOP_UNLOCKED},
    {"ToasterDrawerInputCenter", "112122", "", CHEST_CENTER_UNLOCKED, ITEM_BREAD},
    {"ToasterDrawerInputBottom", "222333", "1230", CHEST_BOTTOM_UNLOCKED, ITEM_KEY},
    {"ToasterDrawerInputCenter2", "112122", "", CHEST_CENTER_UNLOCKED_2},
    {"ToasterDrawerInputBottom2", "2233", "120", CHEST_BOTTOM_UNLOCKED_2},
    {"LampInput", "34", "21", LAMP_UNLOCKED, ITEM_RECORDER},
    {"RefrigeratorDoorInput", "1256", "21", FRIDGE_DOOR_UNLOCKED, ITEM_NONE, 3},
    {"RefrigeratorTopInput", "31213", "", FRIDGE_TOP_UNLOCKED, ITEM_STAR},
    {"RefrigeratorBottomInput", "2223", "2341", FRIDGE_BOTTOM_UNLOCKED, ITEM_RECORDER},
    {"TvDrawerInputTop", "111222", "2341", TV_TOP_UNLOCKED},
    {"TvDrawerInputCenter", "112222333333555555566666", "23456781", TV_CENTER_UNLOCKED},
    {"TvDrawerInputBottom", "112222344455556666", "12340", TV_BOTTOM_UNLOCKED},
    {"TvDrawerInputCenter2", "1111333333334456666666", "1234567890", TV_CENTER_UNLOCKED_2, ITEM_COIN_2},
};

std::string front(const std::string& lock)
{
    return lock + ".csb/front/";
}

/// What the player sees of every button: its state, its title and which of its pictures show.
std::string faces(const Stage& stage, const std::string& lock)
{
    std::string seen;
    for (int number = 1; Node* button = stage.find(front(lock) + std::to_string(number)); ++number) {
        seen += "[" + std::to_string(button->getTag());
        if (const auto* titled = dynamic_cast<const Button*>(button))
            seen += " " + titled->getTitleText();
        for (const auto& picture : button->getChildren()) {
            if (picture->isVisible() && !picture->getName().empty())
                seen += " " + picture->getName();
        }
        seen += "]";
    }
    return seen;
}

/// What a button shows of its state: its title, or the number of its picture that shows, or 0.
std::string shown(const Stage& stage, const std::string& lock, int number)
{
    const Node& button = stage.node(front(lock) + std::to_string(number));
    if (const auto* titled = dynamic_cast<const Button*>(&button); titled && !titled->getTitleText().empty())
        return titled->getTitleText();
    for (const auto& picture : button.getChildren()) {
        const std::string& name = picture->getName();
        if (picture->isVisible() && !name.empty() && std::ranges::all_of(name, ::isdigit))
            return name;
    }
    return "0";
}

class LockAnswer : public GameTest, public testing::WithParamInterface<Answer> {
protected:
    /// Opens the lock, with what must be used before it can be reached used up.
    void openTheLock()
    {
        if (GetParam().needs != ITEM_NONE)
            used({GetParam().needs});
        stage.open(GetParam().lock);
    }
    void tapTheAnswer()
    {
        for (const char button : std::string(GetParam().taps))
            stage.tap(front(GetParam().lock) + button);
    }
};

TEST_P(LockAnswer, TheBackButtonIsOffWhileTheAnswerStands)
{
    const Answer& answer = GetParam();
    // Once a tap has put the answer out of place again, the way back is open at once.
    openTheLock();
    tapTheAnswer();
    stage.tap(front(answer.lock) + "1");
    stage.tap("footer/back");
    EXPECT_THAT(stage.views(), Not(Contains(answer.lock)));
    EXPECT_FALSE(isComplete(answer.completes));

    stage.restart();
    stage.open(answer.lock);
    tapTheAnswer();
    stage.tap("footer/back");
    EXPECT_THAT(stage.views(), Contains(answer.lock));
    stage.wait(0.4);
    EXPECT_TRUE(isComplete(answer.completes));
    stage.settle();
    EXPECT_THAT(stage.views(), Not(Contains(answer.lock))) << "it leaves by itself";
}

TEST_P(LockAnswer, TapsOnItOnceSolvedChangeNothing)
{
    const Answer& answer = GetParam();
    complete(answer.completes);
    stage.open(answer.lock);
    const auto before = faces(stage, answer.lock);
    effects();
    tapTheAnswer();
    stage.wait(1.5);
    EXPECT_EQ(faces(stage, answer.lock), before);
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_EQ(topView(), answer.lock);
}

// Each tap restarts the moment for which the answer must stand, so a player who passes through it quickly opens
// nothing.
TEST_P(LockAnswer, PassingThroughTheAnswerWithTapsJustUnderAThirdOfASecondApartOpensNothing)
{
    const Answer& answer = GetParam();
    openTheLock();
    effects();
    const std::string taps = std::string(answer.taps) + "1";
    for (const char button : taps) {
        stage.wait(0.25);
        stage.tap(front(answer.lock) + button);
    }
    stage.wait(1);
    EXPECT_FALSE(isComplete(answer.completes));
    EXPECT_EQ(effects(), std::vector<std::string>(taps.size(), "vanity_btn.mp3")) << "a click a tap, and no success";
    EXPECT_EQ(topView(), answer.lock);
}

TEST_P(LockAnswer, TheSuccessSoundsOnceAndKeepsInputOffForItsTime)
{
    const Answer& answer = GetParam();
    openTheLock();
    tapTheAnswer();
    effects();
    // It succeeds a little over 0.3 s after the last tap.
    stage.wait(answer.blockSeconds + 0.2);
    EXPECT_THAT(effects(), ElementsAre("correct.mp3"));
    EXPECT_THAT(stage.views(), Not(Contains(answer.lock)));
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.2);
    EXPECT_FALSE(stage.isBlocked());
}

INSTANTIATE_TEST_SUITE_P(, LockAnswer, testing::ValuesIn(ANSWERS),
                         [](const auto& test) { return std::string(test.param.lock); });

/// The locks whose buttons show a state.
class LockSteps : public LockAnswer { };

TEST_P(LockSteps, EachTapStepsAButtonOnAndItsLastStateWrapsToItsFirst)
{
    const Answer& lock = GetParam();
    stage.open(lock.lock);
    std::string seen;
    for (std::size_t tap = 0; tap < std::strlen(lock.firstButtonSteps); ++tap) {
        stage.tap(front(lock.lock) + "1");
        seen += shown(stage, lock.lock, 1);
    }
    EXPECT_EQ(seen, lock.firstButtonSteps);
}

/// The locks of plain buttons, which count only the presses since they were opened.
class LockPresses : public LockAnswer { };

TEST_P(LockPresses, ReopenedItForgetsThePressesMadeBefore)
{
    const Answer& lock = GetParam();
    if (lock.needs != ITEM_NONE)
        used({lock.needs});
    const std::string taps = lock.taps;
    stage.open(lock.lock);
    for (const char button : taps.substr(0, taps.size() - 1))
        stage.tap(front(lock.lock) + button);
    press("footer/back");
    stage.open(lock.lock);
    stage.tap(front(lock.lock) + taps.back());
    stage.wait(0.4);
    EXPECT_FALSE(isComplete(lock.completes));
}

std::vector<Answer> showingAState(bool shows = true)
{
    std::vector<Answer> locks;
    std::ranges::copy_if(ANSWERS, std::back_inserter(locks),
                         [=](const Answer& answer) { return (*answer.firstButtonSteps != '\0') == shows; });
    return locks;
}

INSTANTIATE_TEST_SUITE_P(, LockSteps, testing::ValuesIn(showingAState()),
                         [](const auto& test) { return std::string(test.param.lock); });
INSTANTIATE_TEST_SUITE_P(, LockPresses, testing::ValuesIn(showingAState(false)),
                         [](const auto& test) { return std::string(test.param.lock); });

using LocksTest = GameTest;

// The television's bottom drawer: the first three wagons must carry exactly their load, the last three at least it.
TEST_F(LocksTest, TheLastThreeWagonsMayCarryMoreThanTheAnswer)
{
    struct Case {
        std::array<int, 6> wagons;
        bool opens;
    };
    const Case cases[] = {
        {{2, 4, 1, 3, 1, 4}, true},  {{2, 4, 1, 4, 4, 4}, true},  {{2, 4, 1, 3, 0, 4}, false},
        {{2, 4, 1, 2, 1, 4}, false}, {{2, 4, 2, 3, 1, 4}, false}, {{1, 4, 1, 3, 1, 4}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.wagons));
        ProgressManager::getInstance()->resetAllData();
        TvDrawerInputBottom::currentBarList = test.wagons;
        stage.open("TvDrawerInputBottom");
        stage.wait(0.4);
        EXPECT_EQ(isComplete(TV_BOTTOM_UNLOCKED), test.opens);
        stage.settle();
        if (topView() == "TvDrawerInputBottom")
            press("footer/back");
    }
}

/// The seven locks whose clue is behind an item: their answer counts only once that item has been used.
class LockNeedingAnItem : public LockAnswer { };

TEST_P(LockNeedingAnItem, StaysShutOnItsAnswerUntilTheItemIsUsed)
{
    const Answer& answer = GetParam();
    stage.open(answer.lock);
    effects();
    tapTheAnswer();
    stage.wait(1);
    EXPECT_FALSE(isComplete(answer.completes));
    EXPECT_THAT(effects(), Not(Contains("correct.mp3")));
    EXPECT_THAT(stage.spots(), Contains(&dynamic_cast<Widget&>(stage.node("footer/back")))) << "the way back is open";

    // The same answer, still standing, opens it as soon as the item has gone.
    used({answer.needs});
    stage.wait(0.4);
    EXPECT_TRUE(isComplete(answer.completes));
}

std::vector<Answer> needingAnItem()
{
    std::vector<Answer> locks;
    std::ranges::copy_if(ANSWERS, std::back_inserter(locks),
                         [](const Answer& answer) { return answer.needs != ITEM_NONE; });
    return locks;
}

INSTANTIATE_TEST_SUITE_P(, LockNeedingAnItem, testing::ValuesIn(needingAnItem()),
                         [](const auto& test) { return std::string(test.param.lock); });

/// Every lock class in the code, found by the shape it is declared with, so that a new one cannot be missed.
std::vector<std::string> everyLock()
{
    const std::string shapes = Engine::Disk::read(sourcePath("Classes/Objects/Locks/LockShapes.h")).value();
    std::set<std::string> shapeNames;
    const std::regex shape(R"(class (\w+) : public LockPanelOf<Self>)");
    for (std::sregex_iterator it(shapes.begin(), shapes.end(), shape), end; it != end; ++it)
        shapeNames.insert((*it)[1]);

    std::vector<std::string> locks;
    const std::regex declared(R"((?:struct|class) (\w+) final : (?:public )?(\w+)<\1>)");
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourcePath("Classes"))) {
        if (file.path().extension() != ".h")
            continue;
        const std::string text = Engine::Disk::read(file.path()).value();
        for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) {
            if (shapeNames.contains((*it)[2]))
                locks.push_back((*it)[1]);
        }
    }
    return locks;
}

/// Opens each lock and taps each of its buttons once, so that every lock that keeps its state shows another one.
class LockStatesTest : public GameTest {
protected:
    void SetUp() override
    {
        locks = everyLock();
        ASSERT_EQ(locks.size(), std::size(ANSWERS)) << "each lock has its answer above";
        for (const auto& lock : locks) {
            stage.open(lock);
            first[lock] = faces(stage, lock);
            for (int number = 1; stage.find(front(lock) + std::to_string(number)); ++number)
                stage.tap(front(lock) + std::to_string(number));
            press("footer/back");
            stage.open(lock);
            if (faces(stage, lock) != first[lock])
                keeping[lock] = faces(stage, lock);
            press("footer/back");
        }
    }

    std::vector<std::string> locks;
    std::map<std::string, std::string> first;
    /// Those that show their buttons as left, and how.
    std::map<std::string, std::string> keeping;
};

TEST_F(LockStatesTest, ANewGamePutsEveryLockThatKeepsItsStateBack)
{
    EXPECT_EQ(keeping.size(), 12) << "the locks that show their buttons as they were left";
    ProgressManager::getInstance()->resetAllData();
    for (const auto& [lock, left] : keeping) {
        stage.open(lock);
        EXPECT_EQ(faces(stage, lock), first[lock]) << lock;
        press("footer/back");
    }
}

TEST_F(LockStatesTest, TheSecondRoundPutsBackOnlyItsOwnLocksAndLeavesThePlayHutsScrews)
{
    const std::set<std::string> secondRound{"FireplaceBlackInput2", "ToasterDrawerInputBottom2",
                                            "TvDrawerInputCenter2"};
    stage.open("Corn");
    select(ITEM_DRIVER);
    press("Corn.csb/front/1");
    ASSERT_FALSE(shows("Corn.csb/front/1"));
    press("footer/back");

    ProgressManager::getInstance()->resetGingerBread();
    int leftAlone = 0;
    for (const auto& [lock, left] : keeping) {
        stage.open(lock);
        if (secondRound.contains(lock)) {
            EXPECT_EQ(faces(stage, lock), first[lock]) << lock;
        } else {
            EXPECT_EQ(faces(stage, lock), left) << lock;
            ++leftAlone;
        }
        press("footer/back");
    }
    EXPECT_EQ(leftAlone, 9);
    stage.open("Corn");
    EXPECT_FALSE(shows("Corn.csb/front/1"));
    EXPECT_TRUE(shows("Corn.csb/front/2"));
}

/// What a lock's buttons show, or a picture of them, whose faces are the parts "1", "2", … under the path: each one's
/// title or text and the names of its pictures that show.
std::string marks(const Stage& stage, const std::string& faces)
{
    std::string seen;
    for (int number = 1; Node* face = stage.find(faces + std::to_string(number)); ++number) {
        seen += "[";
        if (const auto* titled = dynamic_cast<const Button*>(face))
            seen += titled->getTitleText();
        if (const auto* text = dynamic_cast<const Text*>(face))
            seen += text->getString();
        for (const auto& picture : face->getChildren()) {
            if (picture->isVisible() && !picture->getName().empty())
                seen += " " + picture->getName();
        }
        seen += "]";
    }
    return seen;
}

/// A picture of a lock outside its panel: the view that shows it, none for the room, and the path of its faces.
struct Plate {
    const char* view;
    const char* faces;
};

struct PicturedLock {
    const char* lock;
    /// Taps from its first state that set others, short of the answer.
    const char* taps;
    std::vector<Plate> plates;
    /// What shows the plates at all.
    std::vector<ConditionType> shownAfter = {};
};

const PicturedLock PICTURED[] = {
    {"RefrigeratorDoorInput",
     "125",
     {{"", "left/tracks/"}, {"RefrigeratorDoor", "RefrigeratorDoor.csb/front/tracks/"}}},
    {"RefrigeratorBottomInput",
     "122",
     {{"RefrigeratorView", "RefrigeratorView.csb/front/dolls/"},
      {"RefrigeratorDoor", "RefrigeratorDoor.csb/front/open/dolls/"}}},
    {"TvDrawerInputCenter2",
     "1336",
     {{"", "left/display/"},
      {"TvDrawerView", "TvDrawerView.csb/front/display/"},
      {"TvDrawer", "TvDrawer.csb/front/display/"},
      {"TvDrawer", "TvDrawer.csb/front/2/display/"}},
     {ESCAPED, TV_CENTER_OPENED}},
};

class LockPlate : public GameTest, public testing::WithParamInterface<PicturedLock> {
protected:
    void SetUp() override
    {
        for (const auto condition : GetParam().shownAfter)
            complete(condition);
    }

    void tap(std::string_view buttons)
    {
        for (const char button : buttons)
            stage.tap(front(GetParam().lock) + button);
    }

    /// Opens each view anew and reads its plate.
    void expectPlates(const std::string& expected, const std::string& when)
    {
        for (const auto& plate : GetParam().plates) {
            stage.enterRoom();
            if (*plate.view)
                stage.open(plate.view);
            EXPECT_EQ(marks(stage, plate.faces), expected) << plate.faces << " " << when;
        }
    }
};

TEST_P(LockPlate, ShowsTheStatesSetInThisRunAndOnceSolvedTheAnswerAlsoAfterARestart)
{
    const PicturedLock& pictured = GetParam();
    const Answer& answer = *std::ranges::find(ANSWERS, std::string_view(pictured.lock), &Answer::lock);
    stage.open(pictured.lock);
    const auto first = marks(stage, front(pictured.lock));
    expectPlates(first, "at first");

    stage.open(pictured.lock);
    tap(pictured.taps);
    const auto set = marks(stage, front(pictured.lock));
    ASSERT_NE(set, first);
    expectPlates(set, "as set");

    // Solved from its first state, so that the answer differs from what was set before.
    stage.restart();
    if (answer.needs != ITEM_NONE)
        used({answer.needs});
    stage.open(pictured.lock);
    tap(answer.taps);
    const auto solved = marks(stage, front(pictured.lock));
    stage.wait(0.4);
    stage.settle();
    ASSERT_TRUE(isComplete(answer.completes));
    expectPlates(solved, "solved");
    stage.restart();
    expectPlates(solved, "solved, after a restart");

    ProgressManager::getInstance()->resetAllData();
    for (const auto condition : pictured.shownAfter)
        complete(condition);
    expectPlates(first, "in a new game");
}

INSTANTIATE_TEST_SUITE_P(, LockPlate, testing::ValuesIn(PICTURED),
                         [](const auto& test) { return std::string(test.param.lock); });

} // namespace
