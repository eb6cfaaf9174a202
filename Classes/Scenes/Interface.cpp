/*
 * Binds its touch methods to a listener and passes the location of a touch's start, moves and end
 * to the scene given to setScene.
 */
#include "Classes/Scenes/Interface.h"

bool Interface::init()
{
    auto listener = make<Engine::TouchListener>();
    listener->onTouchBegan = std::bind_front(&Interface::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&Interface::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&Interface::onTouchEnded, this);
    listener->onTouchCancelled = std::bind_front(&Interface::onTouchCancelled, this);
    addTouchListener(listener);
    return true;
}

bool Interface::onTouchBegan(const Touch& touch)
{
    if (_scene)
        _scene->touch(touch.location);
    // The pointer serves as the answer: without a scene, the touch is not claimed.
    return _scene;
}

void Interface::onTouchMoved(const Touch& touch)
{
    if (_scene)
        _scene->touchMoved(touch.location);
}

void Interface::onTouchEnded(const Touch& touch)
{
    if (_scene)
        _scene->touchEnded(touch.location);
}
