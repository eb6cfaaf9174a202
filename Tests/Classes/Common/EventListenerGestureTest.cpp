/*
 * Plays scripted touches on the game scene and compares the texts that a gesture listener's
 * callbacks wrote down with the texts expected. The callbacks all append to one shared list, so
 * the number and order of the reports count as well as their kind. That list has to be cleared
 * before each script whose reports are compared on their own. The first test runs a table of
 * scripts with the thresholds a new listener has, the second changes the thresholds and clones the
 * listener.
 */
#include "Classes/Common/EventListenerGesture.h"
#include "Classes/Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using Direction = EventListenerGesture::SwipeDirection;

/// A listener on top of the game scene that writes down every gesture it reports.
class EventListenerGestureTest : public GameTest {
protected:
    EventListenerGestureTest()
    {
        stage.enterRoom();
        stage.settle();
        listen(EventListenerGesture::create());
    }

    // Replaces the four callbacks of the listener it is given and makes that listener the one
    // `gestures` refers to. A listener passed in earlier keeps its node on the scene and its own
    // callbacks, which write to the same list.
    void listen(const Ptr<EventListenerGesture>& listener)
    {
        const auto holder = make<Node>();
        holder->setGlobalZOrder(GameManager::BLOCK_ORDER - 1);
        listener->onTap = [this](Point delta) { heard.push_back("tap " + text(delta)); };
        listener->onLongTapBegan = [this](Point at) { heard.push_back("long tap " + text(at)); };
        listener->onLongTapEnded = [this](Point delta) { heard.push_back("long tap ended " + text(delta)); };
        listener->onSwipe = [this](Direction direction) { heard.push_back("swipe " + name(direction)); };
        holder->addTouchListener(listener);
        currentSceneLayer()->addChild(holder);
        gestures = listener;
    }

    static std::string text(Point p)
    {
        // Rounding to the nearest whole number keeps float error in a difference out of the texts
        // compared.
        return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    }
    static std::string name(Direction direction)
    {
        switch (direction) {
        case Direction::UP:
            return "up";
        case Direction::DOWN:
            return "down";
        case Direction::LEFT:
            return "left";
        case Direction::RIGHT:
            return "right";
        case Direction::NONE:
            break;
        }
        return "none";
    }

    std::vector<std::string> heard;
    Ptr<EventListenerGesture> gestures;
};

// One row: `touches` holds one step per line, with a finger number at the end for a second finger,
// and `heard` is the exact list of reports, empty if there should be none.
struct Case {
    const char* what;
    const char* touches;
    std::vector<std::string> heard;
};

TEST_F(EventListenerGestureTest, TellsTapsLongTapsAndSwipesApart)
{
    // The rows place the swipe threshold at 10: a move of 10.9 truncates to 10 and is no swipe, 11
    // is one. Distance counts from the first touch, so two steps of 6 make 12 and a swipe. A tap
    // reports the last step instead: from 305,500 to 308,502 gives 3,2. Larger y is up.
    const Case cases[]{
        {"a move that truncates to the threshold is no swipe",
         "down 300 500\nmove 310.9 500\nup 310.9 500",
         {"tap 0,0"}},
        {"a move past it is", "down 300 500\nmove 311 500\nup 311 500", {"swipe right"}},
        {"a tie goes to the horizontal", "down 300 500\nmove 315 515\nup 315 515", {"swipe right"}},
        {"the longer axis wins", "down 300 500\nmove 312 530\nup 312 530", {"swipe up"}},
        {"leftwards", "down 300 500\nmove 270 495\nup 270 495", {"swipe left"}},
        {"downwards", "down 300 500\nmove 302 480\nup 302 480", {"swipe down"}},
        {"measured from where the touch began",
         "down 300 500\nmove 306 500\nmove 312 500\nup 312 500",
         {"swipe right"}},
        {"a quick lift is a tap", "down 300 500\nup 300 500", {"tap 0,0"}},
        {"a tap reports the last step", "down 300 500\nmove 305 500\nup 308 502", {"tap 3,2"}},
        {"a held touch is a long tap, once",
         "down 300 500\nwait 0.3\nup 300 500",
         {"long tap 300,500", "long tap ended 0,0"}},
        {"a swipe that is then held is no long tap",
         "down 300 500\nmove 330 500\nwait 0.3\nup 330 500",
         {"swipe right"}},
        {"a long tap that then moves is no swipe",
         "down 300 500\nwait 0.3\nmove 360 500\nup 360 500",
         {"long tap 300,500", "long tap ended 0,0"}},
        {"a cancelled touch says nothing, then or later", "down 300 500\nbackground\nforeground\nwait 0.3", {}},
        {"a second finger is not claimed",
         "down 300 500\ndown 100 500 1\nmove 160 500 1\nup 160 500 1\nup 300 500",
         {"tap 0,0"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        heard.clear();
        run(each.touches);
        EXPECT_EQ(heard, each.heard);
        stage.wait(0.2);
    }
}

TEST_F(EventListenerGestureTest, TakesOnlyThresholdsAboveZeroAndClonesThemWithTheCallbacks)
{
    std::vector<std::string> lines;
    // `lines` is declared before the log listener that writes to it by reference, so it is
    // destroyed after it.
    const Engine::LogListener log([&](Engine::LogLevel, const std::string& line) { lines.push_back(line); });
    gestures->setLongTapThreshouldSeconds(0.0f);
    gestures->setSwipeThreshouldDistance(-1.0f);
    EXPECT_THAT(lines,
                ElementsAre("setLongTapThreshouldSeconds : EventListenerGesture::LongTapThreshouldTime can set "
                            "over 0.0f!",
                            "setSwipeThreshouldDistance : EventListenerGesture::setSwipeThreshouldDistance can "
                            "set over 0.0f!"));
    // Both refused values must have left the old ones in force. Had -1 been taken, the move of 8
    // would be a swipe. The long tap reports 308,500, where the finger is by then and not where it
    // went down.
    run("down 300 500\nmove 308 500\nwait 0.2\nup 308 500");
    EXPECT_THAT(heard, ElementsAre("long tap 308,500", "long tap ended 0,0"));

    gestures->setLongTapThreshouldSeconds(1.0f);
    gestures->setSwipeThreshouldDistance(50.0f);
    const auto copy = gestures->clone();
    // The first listener stays on the scene and gets the same touches, so its tap and swipe
    // reports are silenced to leave only those of the copy.
    gestures->onTap = nullptr;
    gestures->onSwipe = nullptr;
    listen(copy);
    heard.clear();
    // The copy has to carry the new thresholds: 40 is under 50 and 0.5 s is under 1 s, which
    // leaves a tap, while 51 is a swipe. With the earlier thresholds the move of 40 would have
    // been a swipe too.
    run("down 300 500\nmove 340 500\nwait 0.5\nup 340 500\ndown 300 500\nmove 351 500\nup 351 500");
    EXPECT_THAT(heard, ElementsAre("tap 0,0", "swipe right"));
}

} // namespace
