/*
 * Sends finger and mouse events through SDL's queue and checks where they arrive in the game's own
 * coordinates, for windows whose shape fits the design and for ones that leave bars. Each case
 * opens a window, queues its presses and a quit event, and lets the window's loop run until it has
 * handled them. A listener over the whole design area notes each touch that begins, and that
 * record is compared and then emptied for the next case.
 */
#include "Engine/Window/Window.h"
#include "Classes/Platform/AppDelegate.h"
#include "Tests/Support/EngineTest.h"

#include <SDL.h>

namespace {

/// Hears nothing of the process's life.
struct Quiet final : Engine::Application {
    Engine::SurfaceAttributes surfaceAttributes() const override { return AppDelegate().surfaceAttributes(); }
    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { }
    void willEnterForeground() override { }
};

// SDL copies the event into its queue, so passing a temporary by value is enough.
void push(SDL_Event event)
{
    SDL_PushEvent(&event);
}

void pushFinger(Uint32 type, float x, float y)
{
    SDL_Event event{};
    // The finger carries number 7, which the listener must get back. Its position is a share of
    // the window from 0 to 1, counted from the top left.
    event.tfinger = {type, 0, 1, 7, x, y, 0, 0, 1, 0};
    push(event);
}

void pushMouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    // Unlike a finger's, the mouse position is in whole window pixels, with y counted downwards.
    event.button = {type, 0, 0, 0, SDL_BUTTON_LEFT, Uint8(type == SDL_MOUSEBUTTONDOWN), 1, 0, x, y};
    push(event);
}

using WindowTest = EngineTest;

TEST_F(WindowTest, FingersAndTheMouseArriveAsDesignPointsAtAnySizeAndNotFromTheBars)
{
    std::vector<std::pair<int, Point>> began;
    auto* everywhere = add({0, 0, 640, 1136});
    auto listener = make<Engine::TouchListener>();
    listener->onTouchBegan = [&](const Touch& touch) {
        began.emplace_back(touch.finger, touch.location);
        return true;
    };
    everywhere->addTouchListener(listener);

    const struct {
        Size window;
        /// A finger at this share of the window, and the mouse at this pixel.
        Point finger, mouse;
        // Where the touch must arrive; no value if it falls on a bar. In the first case the finger
        // is at pixel (80, 426), which is 142 above the bottom, and doubling gives (160, 284).
        std::optional<Point> fingerAt, mouseAt;
    } cases[] = {
        // The whole window: twice the design size, y downwards.
        {{320, 568}, {0.25f, 0.75f}, {160, 142}, Point{160, 284}, Point{320, 852}},
        // Bars left and right: the game is 300 high and 169 wide, from x = 75.
        {{320, 300}, {0.5f, 0.5f}, {75 + 169, 0}, Point{320, 568}, Point{640, 1136}},
        {{320, 300}, {0.1f, 0.5f}, {300, 150}, std::nullopt, std::nullopt},
        // Bars above and below: 568 wide and 1008 high, from y = 46 from the top.
        {{568, 1100}, {0.5f, 46.0f / 1100}, {0, 1100 - 46}, Point{320, 1136}, Point{0, 0}},
    };
    for (const auto& place : cases) {
        SCOPED_TRACE(testing::Message() << place.window.width << " x " << place.window.height);
        Engine::Window window("test", place.window, Quiet().surfaceAttributes(), Engine::Window::Kind::Offscreen);
        pushFinger(SDL_FINGERDOWN, place.finger.x, place.finger.y);
        pushFinger(SDL_FINGERUP, place.finger.x, place.finger.y);
        pushMouse(SDL_MOUSEBUTTONDOWN, int(place.mouse.x), int(place.mouse.y));
        pushMouse(SDL_MOUSEBUTTONUP, int(place.mouse.x), int(place.mouse.y));
        // Queued last, so the loop handles the presses before it ends; without it run() would have
        // no event to stop on.
        push({.type = SDL_QUIT});
        Quiet application;
        window.run(application, [](float seconds) { Director::get().tick(seconds); });

        std::vector<std::pair<int, Point>> expected;
        if (place.fingerAt)
            expected.emplace_back(7, *place.fingerAt);
        // The mouse arrives through the same listener as finger -1, after the real finger, in the
        // order of the queue.
        if (place.mouseAt)
            expected.emplace_back(-1, *place.mouseAt);
        // Stops here if the counts differ, as the loop below uses one index for both lists.
        ASSERT_EQ(began.size(), expected.size());
        for (std::size_t i = 0; i < began.size(); ++i) {
            EXPECT_EQ(began[i].first, expected[i].first);
            // In the window 300 high, one pixel covers about 3.8 design points, so positions in
            // whole pixels cannot match exactly.
            EXPECT_NEAR(began[i].second.x, expected[i].second.x, 2);
            EXPECT_NEAR(began[i].second.y, expected[i].second.y, 2);
        }
        began.clear();
    }
}

} // namespace
