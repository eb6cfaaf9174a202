/*
 * Covers the services behind the game: stored settings, times and dates, picture loading and the
 * item bar. The settings tests write settings.json while the stage is down, restart, and compare
 * what DataManager gives with what is on the disk, using disk interceptors to count or refuse file
 * operations. The time and texture tests build their own stage, and the item tests check pictures,
 * vibrations and slots against the progress that they set up first.
 */
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/TextureManager.h"
#include "Classes/Manager/TimeManager.h"
#include "Engine/Rendering/TextureCache.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Stops.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Collects the lines logged while it lives. The listener holds a pointer to this object, so it
// must stay where it was built, and the lines are declared first so that they exist before the
// listener and outlast it.
struct LogLines {
    std::vector<std::string> lines;
    Engine::LogListener listener{[this](Engine::LogLevel, const std::string& line) { lines.push_back(line); }};
};

using DataManagerTest = GameTest;

TEST_F(DataManagerTest, AFreshInstallSwitchesSoundAndVibrationOnOnceAndCountsFromZero)
{
    auto* data = DataManager::getInstance();
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_TRUE(data->isVib());
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getHintCount(), 0);
    EXPECT_FALSE(data->isShowLineAt());
    EXPECT_FALSE(data->isReview());

    // Moves values away from their defaults, so that a second start that set them again would
    // show.
    data->saveLineAt();
    data->saveReviewFlg();
    data->saveSeVolume(0);
    data->saveBackgroundAt();
    EXPECT_EQ(data->getBackgroundAt(), TimeManager::getInstance()->getCurrentTimeForInteger());

    // A second start writes nothing, and keeps what was stored.
    const auto settings = stage.host().options.data / "settings.json";
    const auto stored = Engine::Disk::read(settings);
    int writes = 0;
    {
        const Engine::Disk::Interceptor count([&](Engine::Disk::Operation, const fs::path& path) {
            // Counts operations of any kind on the settings file. Returning 0 lets each go ahead.
            writes += path == settings;
            return 0;
        });
        stage.restart();
        // The manager has to be fetched while the interceptor is still alive, or writes made as it
        // starts would go uncounted.
        DataManager::getInstance();
    }
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Engine::Disk::read(settings), stored);
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    EXPECT_TRUE(DataManager::getInstance()->isReview());
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
}

TEST_F(DataManagerTest, OnlyTheMarkDecidesTheFirstStartAndAnUnreadableStoreReadsAsEmpty)
{
    const auto settings = stage.host().options.data / "settings.json";
    stage.quit();
    // The mark says that the first start is over, so no defaults are filled in: the missing bgm
    // reads as 0 and not as 100. Values of the wrong type read as false or 0, without harm to the
    // valid touch count beside them.
    std::ofstream(settings) << R"({"initialSetting": true, "isVib": 3, "time": 12.5, "touch": 7})";
    stage.restart();
    auto* data = DataManager::getInstance();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_FALSE(data->isVib()) << "a number is no switch";
    EXPECT_EQ(data->getTime(), 0) << "nor a fraction a count";
    EXPECT_EQ(data->getTouchCount(), 7);

    stage.quit();
    // Cut off in the middle of a key, the file cannot be read at all. The mark is lost with the
    // rest, so this counts as a first start and the defaults come back.
    std::ofstream(settings) << "{\"bgm\": 100, \"initialSe";
    stage.restart();
    EXPECT_THAT(stage.errors(), Contains(testing::HasSubstr("settings.json")));
    EXPECT_TRUE(DataManager::getInstance()->isVib());
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
}

TEST_F(DataManagerTest, UnreadableSettingsAreSetAsideWholeBesideEarlierOnesAndTheGameGoesOnWithTheDefaults)
{
    const auto folder = stage.host().options.data;
    const auto settings = folder / "settings.json";
    // The first copy has no number: 1 gives settings.json.damaged, and 2 gives
    // settings.json.damaged-2.
    const auto keptAs = [&](int number) {
        return folder / ("settings.json.damaged" + (number > 1 ? "-" + std::to_string(number) : ""));
    };
    // The entry with zero bytes needs its length given, since it would otherwise end at the first
    // of them. The last entry is valid JSON, but a list where an object is expected.
    const std::string unreadable[] = {
        "",
        R"({"bgm": 0, "se": 0, "isVib": false, "touch": 41, "ti)",
        std::string("\x9e\0\xff{\x13\"bgm\"\0:\x80", 11),
        "{\"bgm\": 0, \"se\": 0, \"isVib\": false, \"name\": \"\xc3\x28\"}",
        R"([{"bgm": 0}])",
    };
    for (int number = 1; const auto& bytes : unreadable) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        stage.quit();
        Stops::writeFile(settings, bytes);
        // The stage keeps its errors over restarts, so only a larger count shows a new one. The
        // assertion also keeps back() from being called on an empty list.
        const auto errorsBefore = stage.errors().size();
        stage.restart();
        ASSERT_GT(stage.errors().size(), errorsBefore);
        EXPECT_THAT(stage.errors().back(), testing::HasSubstr(settings.string()));
        EXPECT_TRUE(DataManager::getInstance()->isVib());
        EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
        EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
        // This copy and every earlier one, byte for byte.
        for (int earlier = 1; earlier <= number; ++earlier)
            EXPECT_EQ(Engine::Disk::read(keptAs(earlier)), unreadable[earlier - 1]) << earlier;
        ++number;
    }

    // While it cannot be moved, nothing is saved over it; the next change moves it and saves.
    stage.quit();
    Stops::writeFile(settings, unreadable[1]);
    int writes = 0;
    {
        // Refuses to rename the settings file, which is how it is set aside, and counts attempts
        // to create it anew.
        const Engine::Disk::Interceptor stuck([&](Engine::Disk::Operation operation, const fs::path& path) {
            writes += path == settings && operation == Engine::Disk::Operation::Create;
            return path == settings && operation == Engine::Disk::Operation::Rename ? EACCES : 0;
        });
        stage.restart();
        // The volume cannot be stored now, but the manager must remember it, because the next save
        // has to include it.
        DataManager::getInstance()->saveBgmVolume(0);
    }
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Engine::Disk::read(settings), unreadable[1]);
    DataManager::getInstance()->saveSeVolume(0);
    // Five copies were kept above, so this one is number 6, settings.json.damaged-6.
    EXPECT_EQ(Engine::Disk::read(keptAs(std::size(unreadable) + 1)), unreadable[1]);
    stage.restart();
    // This volume was set while the file was stuck, so it reached the disk with the later save of
    // the other one.
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
    EXPECT_TRUE(DataManager::getInstance()->isVib());
}

TEST(TimeManager, WritesPlayTimesAndDates)
{
    Stage stage;
    auto* time = TimeManager::getInstance();
    // Hours are neither padded nor wrapped at a day, while minutes and seconds take two digits:
    // 4000 s is 3600 + 6 * 60 + 40, which gives 1:06:40.
    const std::pair<long, const char*> lengths[] = {{0, "0:00:00"},       {59, "0:00:59"},   {600, "0:10:00"},
                                                    {3600, "1:00:00"},    {4000, "1:06:40"}, {36000, "10:00:00"},
                                                    {360000, "100:00:00"}};
    for (const auto& [seconds, text] : lengths)
        EXPECT_EQ(time->toTime(seconds), text);

    const char* zone = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer only tells whether the zone was set at all.
    const std::string previous = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    // The C library takes over a changed TZ with this call. The zone holds for the whole process,
    // so it is put back below for the tests that follow.
    tzset();
    EXPECT_EQ(time->toString(TimeManager::RELEASE_DATE), "2018/10/22 02:00:00");
    EXPECT_EQ(time->toString(TimeManager::RELEASE_DATE, TimeManager::formatList::TALKLISTCELL), "10月22日 02:00:00");
    // The number in brackets is the day of the week counted from Sunday as 0, so 1 is a Monday.
    EXPECT_EQ(time->toString(TimeManager::RELEASE_DATE, TimeManager::formatList::DATETIMECELL), "10/22(1)");
    EXPECT_EQ(time->toUnixTime("2018/10/22 02:00:00", TimeManager::formatList::DEFALUT), TimeManager::RELEASE_DATE);
    // A text that does not fit the format gives 0 and no error.
    EXPECT_EQ(time->toUnixTime("22 October", TimeManager::formatList::DEFALUT), 0);
    EXPECT_EQ(time->getCurrentTime(TimeManager::formatList::DATETIME), "20:00");
    zone ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");
    tzset();

    // Too long for the buffer: no text rather than a cut one.
    EXPECT_EQ(time->toString(0, std::string(254, 'x')), std::string(254, 'x'));
    // 254 characters still fit, and one more gives an empty text.
    EXPECT_EQ(time->toString(0, std::string(255, 'x')), "");
    // The limit applies to the result, not to the format: each %Y takes two characters here but
    // four once written out, so this format is short enough and its text is not.
    EXPECT_EQ(time->toString(0, std::string(200, 'x') + "%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y"), "");

    const long now = time->getCurrentTimeForInteger();
    // The current time follows the stage's clock, so the wait moves it by exactly 2 s without any
    // real delay.
    stage.wait(2);
    EXPECT_EQ(time->diffCurrentTime(now), 2);
}

TEST(TextureManager, LoadsTheListedPicturesAndTheSheetInTheBackgroundAndCountsThem)
{
    const struct {
        std::string table;
        // One load for each row, repeated names included, and one for the sheet: three rows give
        // 4, and an empty table gives 1.
        int loads;
    } lists[] = {{"fileName\nBank.jpg.png\nBank.jpg.png\nHammer.jpg.png", 4}, {"", 1}};
    for (const auto& list : lists) {
        Stage stage;
        stage.quit();
        std::ofstream(stage.host().options.data / "FileName.csv") << list.table;
        // Has to listen before the restart, because the loads begin with it.
        LogLines log;
        stage.restart();
        // The counts are complete only once the background loads have ended and one more frame has
        // run.
        Director::get().textures().waitForLoads();
        stage.step();
        std::vector<std::string> counts;
        for (const auto& line : log.lines) {
            // A count is logged as a bare number, so lines made up of digits alone are picked out
            // and other messages are ignored.
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                counts.push_back(line);
        }
        std::vector<std::string> expected;
        for (int count = 1; count <= list.loads; ++count)
            expected.push_back(std::to_string(count));
        EXPECT_EQ(counts, expected) << list.table;
    }
}

using ItemManagerTest = GameTest;

TEST_F(ItemManagerTest, NamesEachItemsPictureAsItLooksNow)
{
    auto* items = ItemManager::getInstance();
    // Several items share a picture: both coins show Coin.jpg, and both matches look alike until
    // the cannon is fired.
    const std::pair<ItemType, const char*> pictures[] = {
        {ITEM_NONE, ""},
        {ITEM_BANK, "Bank.jpg"},
        {ITEM_BANK_COIN, "Coin.jpg"},
        {ITEM_COIN_2, "Coin.jpg"},
        {ITEM_MATCH, "Match.jpg"},
        {ITEM_MATCH_2, "Match.jpg"},
        {ITEM_SANTAS_MATCH_STICK, "MatchStick.jpg"},
        {ITEM_WINE, "Wine.jpg"},
        {GINGER_IN_FIREPLACE, "bonus.jpg"},
        {static_cast<ItemType>(1031), "bonus.jpg"},
    };
    for (const auto& [id, picture] : pictures)
        EXPECT_EQ(items->getItemFileName(id), picture) << id;

    // The cannon burns the match down to its box, until the second stick is used.
    completed({CANNON_FIRED});
    EXPECT_EQ(items->getItemFileName(ITEM_MATCH), "MatchBox.jpg");
    EXPECT_EQ(items->getItemFileName(ITEM_MATCH_2), "Match.jpg");
    used({ITEM_SANTAS_MATCH_STICK});
    EXPECT_EQ(items->getItemFileName(ITEM_MATCH), "Match.jpg");
    completed({CANNON_FIRED_2});
    EXPECT_EQ(items->getItemFileName(ITEM_MATCH_2), "MatchBox.jpg");
}

// The phone buzzes for an item taken into the bar, and not for one left lying because the bar is full.
TEST_F(ItemManagerTest, APickUpInTheRoomVibratesOnceTheItemIsTaken)
{
    const auto vibrations = [this] {
        // Takes the recorded calls and leaves the list empty, so each use counts only what came
        // since the one before.
        return std::ranges::count(std::exchange(stage.host().calls, {}), std::string("vibration"),
                                  &StageHost::Call::method);
    };
    stage.open("Reindeer");
    // Six items fill the bar, so the star cannot be taken.
    holding({ITEM_BANK, ITEM_CANDY, ITEM_FOOT, ITEM_HAMMER, ITEM_KNIFE, ITEM_MATCH_BOX});
    vibrations();
    press("Reindeer.csb/front/star");
    ASSERT_FALSE(isGot(ITEM_STAR));
    EXPECT_EQ(vibrations(), 0);
    press("frame/Yes");

    // Using the hammer frees its slot, and the same press now succeeds.
    used({ITEM_HAMMER});
    press("Reindeer.csb/front/star");
    ASSERT_THAT(stage.bar(), Contains(ITEM_STAR));
    EXPECT_EQ(vibrations(), 1);
}

// An item view that closes flies back to where this says: the item's slot, or the menu button for one not held.
TEST_F(ItemManagerTest, AnItemsPlaceIsItsSlotInTheBar)
{
    stage.enterRoom();
    holding({ITEM_BANK, ITEM_CANDY});
    const auto place = [](ItemType item) { return ItemManager::getInstance()->getItemPosition(item); };
    const auto at = [this](const std::string& node) { return stage.node(node).getPosition(); };
    // Slots are numbered from 1 in the order in which the items were taken.
    EXPECT_EQ(place(ITEM_BANK), at("itemList/" + Constants::ItemListLayer::ITEM(1)));
    EXPECT_EQ(place(ITEM_CANDY), at("itemList/" + Constants::ItemListLayer::ITEM(2)));
    // Without this, the two checks above would also pass if the slots lay on the same spot.
    EXPECT_NE(place(ITEM_BANK), place(ITEM_CANDY));
    EXPECT_EQ(place(ITEM_HAMMER), at("itemList/menu"));
}

TEST(ItemManager, WithoutAGameSceneTheBarOperationsDoNothing)
{
    Stage stage;
    // The title hides the banners as it starts.
    stage.host().calls.clear();
    auto* items = ItemManager::getInstance();
    // The rest of the test relies on there being no bar: changes are dropped, and questions get a
    // neutral answer of 0, ITEM_NONE or the origin.
    ASSERT_EQ(items->getItemListLayer(), nullptr);
    items->addItem(ITEM_BANK);
    items->removeItem(ITEM_BANK);
    items->loadTexture();
    items->showItemViewLayer(ITEM_BANK);
    EXPECT_EQ(items->getCurrentItemCount(), 0);
    EXPECT_EQ(items->getCurrentItemType(), ITEM_NONE);
    EXPECT_EQ(items->getItemPosition(ITEM_BANK).x, 0);
    EXPECT_EQ(items->getItemPosition(ITEM_BANK).y, 0);
    // Adding to a missing bar must not mark the item as got in the progress table either.
    EXPECT_FALSE(isGot(ITEM_BANK));
    EXPECT_THAT(stage.host().calls, IsEmpty()) << "no vibration";
    // The item's record comes from the table and not from the bar, so it is there even on the
    // title.
    EXPECT_EQ(items->getItem(ITEM_BANK)->getItemId(), ITEM_BANK);
}

} // namespace
