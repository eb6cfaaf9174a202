/*
 * Builds two timed effects as nodes on the scene: a circular wipe, made of a curtain with a scaled
 * hole in it, and a video that is taken away after a set time.
 */
#include "Classes/Manager/Animator.h"

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/InputBlocks.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/DrawNode.h"
#include "Engine/Video/VideoPlayer.h"

using namespace Actions;

// The target owns the wipe, so the returned pointer is good only while the wipe stays attached. A
// wipe that only closes is not removed here; that is left to the caller. With both flags false it
// behaves like a closing one.
Node* Animator::clipping(bool open, bool close, float seconds, Node* target)
{
    constexpr int CORNERS = 50;
    constexpr float RADIUS = 700;
    const Size visible = windowSize();
    std::vector<Point> circle;
    for (int i = 0; i < CORNERS; ++i) {
        // Integer division drops the fraction: corner 1 lies at 7 degrees, not 7.2, and the last
        // at 352.
        const int degrees = i * 360 / CORNERS;
        const float radians = static_cast<float>(degrees) * 3.14f / 180;
        circle.push_back({RADIUS * std::cos(radians), RADIUS * std::sin(radians)});
    }
    const auto stencil = make<Engine::DrawNode>(2);
    stencil->drawPolygon(circle, Colors::WHITE);
    stencil->setPosition(visible.center());
    // Any wipe that opens starts from nothing: one that also closes covers the screen at once, holds it and opens.
    stencil->setScale(open ? 0 : 1);

    const auto wipe = make<Engine::ClippingNode>(stencil);
    // Inverted, the curtain is drawn outside the circle, so scale 0 covers everything and scale 1
    // leaves a hole of radius 700.
    wipe->setInverted(true);
    const auto curtain = BaseLayer::create(CURTAIN);
    curtain->setPosition({0, 0});
    wipe->addChild(curtain);
    target->addChild(wipe);

    Node* node = wipe.get();
    const auto remove = call([node] { node->removeFromParent(); });
    // The first scaleTo starts at 0 already and only fills time. With 2 seconds the whole run
    // takes 2 + 1 + 2 = 5.
    if (open && close)
        stencil->runAction(sequence(scaleTo(seconds, 0), delay(1), scaleTo(seconds, 1), remove));
    else if (open)
        stencil->runAction(sequence(easeInOut(scaleTo(seconds, 1)), remove));
    else
        stencil->runAction(easeInOut(scaleTo(seconds, 0)));
    return node;
}

void Animator::showMovie(const std::string& file, float seconds)
{
    blockInputAtLeast(seconds);
    const auto movie = make<Engine::VideoPlayer>();
    movie->setContentSize(windowSize());
    movie->setPosition(windowSize().center());
    movie->setTouchEnabled(false);
    currentSceneLayer()->addChild(movie);
    movie->setFileName(file);
    movie->play();
    NativeLauncher::createView(seconds);
    Node* shown = movie.get();
    // Removal goes by the clock, not by the video's end, so a longer video is cut off.
    afterOnScene(seconds, [shown] { shown->removeFromParent(); });
}
