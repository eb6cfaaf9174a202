/*
 * Plays the ending from its zoom to the title scene, for a first escape and for a finished hunt
 * for the gingerbread men. The number of men found before the scene opens decides which tap target
 * wakes after the zoom, and the review flag decides which panel that target leads to. Opening the
 * scene records the escape and sets the count of men back to zero, so a test prepares both
 * beforehand, and again after each restart. Store pages are read from the calls the host has
 * recorded.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/BonusListLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

/// From the start of the scene to the moment its tap target takes taps.
constexpr double ZOOM_SECONDS = 12.9;

class ClearSceneTest : public GameTest {
protected:
    void findGingerbreadMen(int count)
    {
        completed({ESCAPED});
        // Counts up from GINGER_IN_FIREPLACE, so the item types of the men have to follow one
        // another in the enum. The escape is recorded even for a count of 0.
        for (int man = 0; man < count; ++man)
            used({static_cast<ItemType>(GINGER_IN_FIREPLACE + man)});
    }
    void watchTheZoom()
    {
        stage.open("ClearScene");
        stage.wait(ZOOM_SECONDS + 0.1);
    }
    bool touchable(const std::string& path) const
    {
        const auto& widget = dynamic_cast<Widget&>(stage.node(path));
        // Being enabled is not enough: a widget inside a hidden panel does not count as touchable.
        return widget.isTouchEnabled() && widget.isVisibleWithAncestors();
    }
    /// The store pages opened since the last call.
    std::vector<std::string> storePages()
    {
        std::vector<std::string> pages;
        // Takes the whole list, so calls other than jumpUrl are discarded as well. A jumpUrl whose
        // first argument is missing or not a string throws and fails the test.
        for (const auto& call : std::exchange(stage.host().calls, {})) {
            if (call.method == "jumpUrl")
                pages.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return pages;
    }
    static DataManager& data() { return *DataManager::getInstance(); }
};

TEST_F(ClearSceneTest, RecordsTheEscapeAndStartsANewHuntHoweverItIsReached)
{
    used({GINGER_IN_FIREPLACE, GINGER_ON_TREE});
    stage.open("ClearScene");
    // The restart shows that both changes were saved as soon as the scene opened, without waiting
    // for the zoom or a tap.
    stage.restart();
    EXPECT_TRUE(isComplete(ESCAPED));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
}

TEST_F(ClearSceneTest, TheGamesMusicFadesAndTheEndingsPlaysFromTheSecondSecondUntilTheZoomHasEnded)
{
    stage.enterRoom();
    ASSERT_EQ(stage.host().music, "bgm_game.mp3");
    stage.open("ClearScene");
    // Counted from the opening of the scene, the checks fall at 1.9 s (silence), 2.1 s and 9.8 s
    // (the ending's music) and 11 s (silence again).
    stage.wait(1.9);
    EXPECT_EQ(stage.host().music, "");
    stage.wait(0.2);
    EXPECT_EQ(stage.host().music, "stageclear.mp3");
    stage.wait(7.7);
    EXPECT_EQ(stage.host().music, "stageclear.mp3");
    stage.wait(1.2);
    EXPECT_EQ(stage.host().music, "");
}

TEST_F(ClearSceneTest, TheEighthManChoosesTheEnding)
{
    // Seven men are one too few and still give the ending of a first escape; the eighth switches
    // to the other target.
    for (const auto& [found, tapTarget, other] : {std::tuple{7, "ClearScene.csb/sentence", "ClearScene.csb/ginger"},
                                                  std::tuple{8, "ClearScene.csb/ginger", "ClearScene.csb/sentence"}}) {
        SCOPED_TRACE(found);
        stage.restart();
        findGingerbreadMen(found);
        stage.open("ClearScene");
        // Looks at 12.7 s and again at 13 s, on either side of ZOOM_SECONDS.
        stage.wait(ZOOM_SECONDS - 0.2);
        EXPECT_FALSE(touchable(tapTarget));
        stage.wait(0.3);
        EXPECT_TRUE(touchable(tapTarget) && shows(tapTarget));
        EXPECT_FALSE(shows(other));
    }
}

TEST_F(ClearSceneTest, TheFirstEscapeGoesOnOnlyThroughTheReview)
{
    watchTheZoom();
    press("sentence");
    ASSERT_TRUE(shows("ClearScene.csb/review") && touchable("ClearScene.csb/review/review"));
    // Declining closes the panel but stays in the scene, so the next tap on the sentence asks
    // again.
    press("ClearScene.csb/review/title");
    EXPECT_FALSE(shows("ClearScene.csb/review") || data().isReview());
    EXPECT_THAT(storePages(), IsEmpty());

    press("sentence");
    ASSERT_TRUE(shows("ClearScene.csb/review"));
    press("ClearScene.csb/review/review");
    EXPECT_THAT(storePages(), ElementsAre(NativeLauncher::Url::VESKO));
    // With the flag saved, the next tap on the sentence leads past the review.
    EXPECT_TRUE(data().isReview());
    EXPECT_FALSE(shows("ClearScene.csb/review"));

    // The invitation to the hunt, then its dialog; only with that do the panel's buttons wake.
    stage.tap("sentence");
    stage.wait(2.1);
    EXPECT_TRUE(shows("frame/label"));
    EXPECT_FALSE(touchable("ClearScene.csb/frame/title"));
    stage.wait(2);
    EXPECT_TRUE(touchable("ClearScene.csb/frame/title"));
    stage.settle();
    // The title button is already awake, but the open dialog keeps the tap from changing the scene
    // until Yes has closed it.
    stage.tap("ClearScene.csb/frame/title");
    EXPECT_EQ(stage.scene(), "ClearScene");
    press("frame/Yes");
    stage.wait(0.1);
    EXPECT_EQ(stage.find("frame/Yes"), nullptr);

    press("ClearScene.csb/frame/review");
    EXPECT_THAT(storePages(), ElementsAre(NativeLauncher::Url::VESKO));
    // The store page opens at once, while the title scene follows about a second later.
    stage.wait(1.1);
    EXPECT_EQ(stage.scene(), "TitleScene");
}

TEST_F(ClearSceneTest, AfterTheHuntAReviewedPlayerTapsStraightThroughToTheTitle)
{
    // Saved before the scene opens, so the review panel stays transparent with its buttons asleep.
    data().saveReviewFlg();
    findGingerbreadMen(8);
    watchTheZoom();
    press("ginger");
    stage.wait(2.1);
    EXPECT_EQ(stage.node("ClearScene.csb/review").getOpacity(), TRANSPARENT);
    EXPECT_FALSE(touchable("ClearScene.csb/review/review") || touchable("ClearScene.csb/review/title"));
    // A bare point instead of a button: a tap on the scene itself is enough to leave it.
    stage.tap(Point{320, 300});
    EXPECT_EQ(stage.scene(), "TitleScene");
    EXPECT_THAT(storePages(), IsEmpty());
}

TEST_F(ClearSceneTest, AfterTheHuntTheReviewButtonLeavesTheFlagAlone)
{
    findGingerbreadMen(8);
    watchTheZoom();
    press("ginger");
    stage.wait(2.1);
    ASSERT_TRUE(shows("ClearScene.csb/review") && touchable("ClearScene.csb/review/review"));
    press("ClearScene.csb/review/review");
    EXPECT_THAT(storePages(), ElementsAre(NativeLauncher::Url::VESKO));
    // Unlike the review button of the first escape, this one opens the store page without saving
    // the flag.
    EXPECT_FALSE(data().isReview());
    stage.wait(1.1);
    EXPECT_EQ(stage.scene(), "TitleScene");
}

TEST_F(ClearSceneTest, AfterTheReviewButtonNoOtherWayOutChangesSceneAgain)
{
    // The panel's other ways out, tapped within the second before the review's way to the title.
    struct Case {
        int found;
        const char* panel;
        // Without a point, the other way out is the panel's title button.
        std::optional<Point> other;
    };
    // The hunt's panel first, while the player has not reviewed; the first escape's then asks for the review.
    for (const auto& [found, panel, other] :
         {Case{8, "ClearScene.csb/review", std::nullopt}, Case{8, "ClearScene.csb/review", Point{320, 300}},
          Case{0, "ClearScene.csb/frame", std::nullopt}}) {
        SCOPED_TRACE(other ? "the panel" : panel);
        stage.restart();
        findGingerbreadMen(found);
        watchTheZoom();
        // After a first escape the tap on the sentence asks for the review first; that has to be
        // answered before the next tap can bring up the frame panel.
        if (!found) {
            press("sentence");
            press("ClearScene.csb/review/review");
        }
        // The panel's buttons wake after its fade, and after the first escape with the dialog about the hunt.
        press(found ? "ginger" : "sentence");
        // The frame panel needs the longer wait because the invitation to the hunt comes before
        // its dialog.
        stage.wait(found ? 2.1 : 4.1);
        stage.settle();
        if (!found)
            press("frame/Yes");
        const std::string review = std::string(panel) + "/review", title = std::string(panel) + "/title";
        ASSERT_TRUE(touchable(review) && touchable(title));
        // Drops the store page that the first escape opened on its way here, so the last check
        // counts the page of the tap below alone.
        storePages();
        stage.tap(review);
        stage.wait(0.5);
        // The ending's scene and every one built from the other tap on, frame by frame, until the fade is long over.
        std::set<const Zelk::Scene*> scenes{currentSceneLayer()};
        other ? stage.tap(*other) : stage.tap(title);
        // Looked at before any frame passes, to catch a scene that the tap has put up at once.
        scenes.insert(currentSceneLayer());
        for (int frame = 0; frame < 180; ++frame) {
            stage.step();
            scenes.insert(currentSceneLayer());
        }
        // The ending and one title scene. A third would mean that the delayed way to the title had
        // replaced the scene again after the other tap.
        EXPECT_EQ(scenes.size(), 2u);
        EXPECT_EQ(stage.scene(), "TitleScene");
        EXPECT_FALSE(stage.isBlocked());
        EXPECT_THAT(storePages(), ElementsAre(NativeLauncher::Url::VESKO));
    }
}

TEST_F(ClearSceneTest, EveryPanelSpeaksTheDevicesLanguage)
{
    // After the first escape, and after the hunt, where the panel's texts are set in code.
    for (const int found : {0, 8}) {
        // Sets keep equal texts once, so three entries prove three different texts; a language
        // that fell back to another's text would leave two.
        std::set<std::string> labels, titles, reviews, dialogs;
        for (const auto language : {Language::Japanese, Language::English, Language::Korean}) {
            // Changed before the restart, so the new run starts in this language.
            stage.host().options.language = language;
            stage.restart();
            findGingerbreadMen(found);
            watchTheZoom();
            press(found ? "ginger" : "sentence");
            labels.insert(dynamic_cast<Text&>(stage.node("ClearScene.csb/review/label")).getString());
            titles.insert(dynamic_cast<Button&>(stage.node("ClearScene.csb/review/title")).getTitleText());
            reviews.insert(dynamic_cast<Button&>(stage.node("ClearScene.csb/review/review")).getTitleText());
            if (!found) {
                // The dialog about the hunt, in Japanese as its picture.
                press("ClearScene.csb/review/review");
                press("sentence");
                stage.wait(4.1);
                dialogs.insert(dynamic_cast<Text&>(stage.node("frame/text")).getString());
            }
        }
        // The dialog belongs to the first escape, so the round with 8 men collects none.
        EXPECT_EQ(dialogs.size(), found ? 0 : 3);
        EXPECT_EQ(labels.size(), 3) << found;
        EXPECT_EQ(titles.size(), 3) << found;
        EXPECT_EQ(reviews.size(), 3) << found;
    }
}

} // namespace
