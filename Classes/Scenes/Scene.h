#pragma once

#include "Classes/Common/Creatable.h"

namespace Zelk {

/// The one layer of a scene. With an `Interface` it follows the player's finger, whatever widget lies beneath.
class Scene : public Engine::Layer {
public:
    virtual void touch(Point /*location*/) { }
    virtual void touchMoved(Point /*location*/) { }
    virtual void touchEnded(Point /*location*/) { }
    virtual void touchCancelled(Point /*location*/) { }
    virtual void touch(Point /*location*/, int /*finger*/) { }
    virtual void touchMoved(Point /*location*/, int /*finger*/) { }
    virtual void touchEnded(Point /*location*/, int /*finger*/) { }
    virtual void touchCancelled(Point /*location*/, int /*finger*/) { }
};

} // namespace Zelk
