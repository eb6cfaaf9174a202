#pragma once

#include "Engine/Input/TouchListener.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/GameTest.h"

/// The engine on its own: the game is launched, then an empty scene of the test's takes the place of its title.
class EngineTest : public GameTest {
protected:
    EngineTest();

    /// A node of the scene that covers the given place, added in front of those before it.
    template <class T = Node>
    T* add(Rect box, Node* parent = nullptr)
    {
        auto node = make<T>();
        node->setAnchorPoint({0, 0});
        node->setPosition(box.origin());
        node->setContentSize(box.size());
        auto* added = node.get();
        (parent ? parent : scene.get())->addChild(std::move(node));
        return added;
    }

    /// A listener that notes the node's name for each touch that it hears, and claims each that begins.
    void listen(Node& node, bool swallows = false);
    /// What the listeners heard since the last call, as "name phase" in order.
    std::vector<std::string> heard();

    Ptr<Engine::Scene> scene = make<Engine::Scene>();

private:
    std::vector<std::string> _heard;
};
