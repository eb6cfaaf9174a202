/*
 * Checks how a rewarded movie turns into an opened hint, and which calls the native helpers send
 * to the activity. The tests play the outside world themselves: TestNetwork stands in for the
 * movie network and keeps the listener for them to call, while the stage's host records the calls
 * to the activity and answers its questions. With no movie prepared in the network, AdManager asks
 * the activity for one. Times are checked from both sides, just before and just after the expected
 * moment.
 */
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Platform/NativeMethods.h"
#include "Tests/Support/GameTest.h"

namespace {

/// A network that may have a movie ready, and notes what the game asks of it.
class TestNetwork final : public MovieNetwork {
public:
    void initialize(const char* appId) override { initialized.push_back(appId); }
    // Kept but not owned, so that a test can report the start, end or failure of a movie as the
    // network would.
    void setListener(const char*, RewardListener* given) override { listener = given; }
    bool isPrepared(const char*) const override { return prepared; }
    void play(const char*) override { ++plays; }

    std::vector<std::string> initialized;
    RewardListener* listener = nullptr;
    bool prepared = false;
    int plays = 0;
};

std::vector<std::string> methodsCalled(StageHost& host)
{
    std::vector<std::string> methods;
    // The exchange leaves the host's list empty, so each use returns the calls made since the last
    // one. Arguments are dropped.
    for (const auto& call : std::exchange(host.calls, {}))
        methods.push_back(call.method);
    return methods;
}

class AdManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        stage.emplace();
        stage->enterRoom();
        stage->settle();
        // Entering the room may already have called the activity; the tests count from an empty
        // list.
        stage->host().calls.clear();
    }

    bool hintOpened() { return Hint::createWithId("3001")->isOpen(); }

    // Declared before the stage so that it exists when SetUp starts the game, which initializes
    // the network, and so that it is destroyed after the stage.
    TestNetwork network;
    std::optional<Stage> stage;
};

TEST_F(AdManagerTest, SetsTheNetworkUpOnceAndShowsNoAds)
{
    EXPECT_EQ(network.initialized, std::vector<std::string>{BuildSettings::MOVIE_APP_ID});
    EXPECT_EQ(network.listener, AdManager::getInstance());
    // Asking for the instance again must not initialize the network a second time; the count below
    // would then be 2.
    EXPECT_EQ(AdManager::getInstance(), AdManager::getInstance());
    EXPECT_EQ(network.initialized.size(), 1u);
    EXPECT_THAT(std::string(AdManager::MOVIE_ANDROID_APPID), testing::MatchesRegex("[0-9a-f]{24}"));

    auto* ads = AdManager::getInstance();
    ads->showPanelView();
    ads->hideAllPanelView();
    ads->showNativeMovie(2);
    ads->showIntersAd(100, true);
    ads->showIntersAd(1000, false);
    EXPECT_THAT(methodsCalled(stage->host()), IsEmpty());
    EXPECT_FALSE(ads->getFlg());
    ads->setFlg(true);
    EXPECT_TRUE(ads->getFlg());
}

TEST_F(AdManagerTest, WithNoMovieAnywhereItSaysSoAfterAWhileAndGrantsNothing)
{
    // The host affirms nothing here, so the activity has no movie either. The message comes
    // between 1.1 s and 1.3 s after the request, and input stays off at least until then.
    AdManager::getInstance()->showMovie();
    EXPECT_TRUE(stage->isBlocked());
    stage->wait(1.1);
    EXPECT_EQ(stage->find("frame/text"), nullptr);
    stage->wait(0.2);
    EXPECT_NE(stage->find("frame/text"), nullptr);
    EXPECT_TRUE(stage->isBlocked());
    stage->wait(1.5);
    EXPECT_FALSE(hintOpened());
    // The activity is asked once whether it has a movie, and is never told to show one.
    EXPECT_THAT(methodsCalled(stage->host()), ElementsAre("isLoadedRewardedVideoAd"));
}

TEST_F(AdManagerTest, AMovieWatchedInTheActivityOpensTheHintHalfASecondLater)
{
    // The host says yes to the questions named here: a movie is loaded, and it was watched to the
    // end.
    stage->host().affirmed = {"isLoadedRewardedVideoAd", "isFinishRewardedVideoAd"};
    AdManager::getInstance()->showMovie();
    // Both calls are made within showMovie() itself, before any time passes. Whether the movie was
    // finished is asked later, during the waits below.
    EXPECT_THAT(methodsCalled(stage->host()), ElementsAre("isLoadedRewardedVideoAd", "showRewardedVideoAd"));
    stage->wait(0.4);
    EXPECT_FALSE(hintOpened());
    stage->wait(0.2);
    EXPECT_TRUE(hintOpened());
    EXPECT_THAT(methodsCalled(stage->host()), ElementsAre("isFinishRewardedVideoAd"));
}

TEST_F(AdManagerTest, AMovieOfTheNetworkStopsTheClockWhileItPlays)
{
    network.prepared = true;
    AdManager::getInstance()->showMovie();
    EXPECT_EQ(network.plays, 1);
    // Called by hand, because play() of the test network merely counts.
    network.listener->startPlaying(AdManager::MOVIE_ANDROID_APPID, "network");
    EXPECT_FALSE(Director::get().isAnimating());
    stage->wait(3);
    EXPECT_FALSE(hintOpened()) << "no time passes while the movie plays";
    network.listener->finishedPlaying(AdManager::MOVIE_ANDROID_APPID);
    network.listener->adClose(AdManager::MOVIE_ANDROID_APPID);
    EXPECT_TRUE(Director::get().isAnimating());
    // The half second before the hint opens is counted from here; the 3 s waited during the movie
    // add nothing to it.
    stage->wait(0.6);
    EXPECT_TRUE(hintOpened());

    // A movie that fails has to start the clock again as well, or the game would stand still after
    // it.
    network.listener->startPlaying(AdManager::MOVIE_ANDROID_APPID, "network");
    network.listener->failedPlaying(AdManager::MOVIE_ANDROID_APPID);
    EXPECT_TRUE(Director::get().isAnimating());
}

TEST(NativeMethods, AnswerTheActivity)
{
    for (const auto language : {Language::Japanese, Language::English, Language::Korean}) {
        Stage stage({.language = language});
        // The count of one below also shows that isJapan() does not call the activity.
        stage.host().calls.clear();
        EXPECT_EQ(NativeMethods::isJapan(), language == Language::Japanese);
        NativeMethods::showAlert("abc");
        ASSERT_EQ(stage.host().calls.size(), 1u);
        EXPECT_EQ(stage.host().calls[0].method, "messageBox");
        EXPECT_EQ(stage.host().calls[0].arguments, (std::vector<Activity::Argument>{"abc", ""}));
    }
}

TEST(NativeLauncher, VibratesOnlyWhileThePlayerWantsIt)
{
    Stage stage;
    stage.host().calls.clear();
    NativeLauncher::vibration();
    EXPECT_THAT(methodsCalled(stage.host()), ElementsAre("vibration"));
    DataManager::getInstance()->saveVibFlg(false);
    NativeLauncher::vibration();
    EXPECT_THAT(methodsCalled(stage.host()), IsEmpty());
}

// Nothing in the game asks for one, but a caller that does must get its chance exactly: none at 0, always at 100.
TEST(NativeLauncher, AnInterstitialComesWithItsChanceInAHundred)
{
    Stage stage;
    // At 30 percent, 1000 asks give 300 calls on average with a standard deviation of about 14.5,
    // so the bounds of 250 and 350 leave more than three deviations of room on either side. At 0
    // and 100 the count has to be exact.
    for (const auto& [percent, least, most] : {std::tuple{0, 0, 0}, {30, 250, 350}, {100, 1000, 1000}}) {
        SCOPED_TRACE(percent);
        stage.host().calls.clear();
        for (int ask = 0; ask < 1000; ++ask)
            NativeLauncher::showIntersAd(percent);
        const auto calls = methodsCalled(stage.host());
        // Holds for an empty list too, so the case of 0 percent rests on the bounds below.
        EXPECT_THAT(calls, testing::Each(std::string("showIntersAd")));
        EXPECT_GE(std::ssize(calls), least);
        EXPECT_LE(std::ssize(calls), most);
    }
}

} // namespace
