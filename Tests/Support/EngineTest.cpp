/*
 * Swaps in an empty scene and keeps a log of touches: the callbacks that listen() sets append to
 * _heard, and heard() hands the log over and leaves it empty.
 */
#include "Tests/Support/EngineTest.h"

EngineTest::EngineTest()
{
    Director::get().replaceScene(scene);
}

void EngineTest::listen(Node& node, bool swallows)
{
    auto listener = make<Engine::TouchListener>();
    listener->setSwallowTouches(swallows);
    // The name is copied here, so a later rename does not show. Finger 1 gives "box began 1",
    // finger 0 just "box began".
    const auto note = [this, name = node.getName()](const char* phase) {
        return [this, name, phase](const Touch& touch) {
            _heard.push_back(name + " " + phase + (touch.finger ? " " + std::to_string(touch.finger) : ""));
        };
    };
    listener->onTouchBegan = [began = note("began")](const Touch& touch) {
        began(touch);
        return true;
    };
    listener->onTouchMoved = note("moved");
    listener->onTouchEnded = note("ended");
    listener->onTouchCancelled = note("cancelled");
    node.addTouchListener(listener);
}

std::vector<std::string> EngineTest::heard()
{
    return std::exchange(_heard, {});
}
