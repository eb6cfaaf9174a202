/*
 * Gives the item puzzles their picture, and keeps the picture and the item type in step when
 * showItem() is used; changeTexture() alone leaves the type to its caller.
 */
#include "Classes/Items/ItemLayer.h"

#include "Classes/Common/InputBlocks.h"
#include "Classes/Common/Rules.h"
#include "Classes/Manager/ItemManager.h"

using namespace Actions;

bool ItemLayer::init()
{
    setTouchEnabled(true);
    return true;
}

void ItemLayer::changeTexture(const std::string& file, Callback callback)
{
    beginSharedInputBlock();
    // The picture is swapped at 0.5 s, when it is fully faded out. The callback runs at 1 s, still
    // under the input block, which ends last.
    runAction(sequence(fadeOut(0.5f), call([this, file] { loadTexture(file); }), fadeIn(0.5f)));
    after(1, [callback = std::move(callback)] {
        callback();
        playEffect(Sound::GREATE);
        endSharedInputBlock();
    });
}

void ItemLayer::setRootNode(const Ptr<Node>& node)
{
    node->setVisible(false);
    node->setPosition({});
    addChild(node);
    node->after(0.5f, [shown = node.get()] { shown->setVisible(true); });
}

void ItemLayer::showItem(ItemType item)
{
    _itemType = item;
    loadTexture(ItemManager::getInstance()->getItemFileName(item));
}

Node* ItemLayer::addLayout(const std::string& file)
{
    const auto root = loadLayout(file);
    addChild(root);
    return root.get();
}
