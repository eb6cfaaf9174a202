/*
 * Runs the taps and drawings of a chest of drawers. A tap first shuts whatever is out, then meets
 * a lock that guards the drawer in this round, and only then pulls the drawer. No field records
 * what is open: the visibility of the pulled-out parts is the state.
 */
#include "Classes/Objects/DrawerChest.h"

namespace {

constexpr float OPEN_AFTER_LOCK_SECONDS = 0.9f;

bool isNow(DrawerChest::Round round)
{
    switch (round) {
    case DrawerChest::Round::First:
        return !isSecondRound();
    case DrawerChest::Round::Second:
        return isSecondRound();
    case DrawerChest::Round::Both:
        break;
    }
    return true;
}

std::string pulledOut(int drawer)
{
    return std::to_string(drawer);
}

} // namespace

void DrawerChest::setup()
{
    for (int drawer = 1; drawer <= DRAWERS; ++drawer)
        setupButton(page()->childByTag<Widget>(drawer));
    for (const auto& lock : locks()) {
        setItemEvent(lock.item, part(lock.spot));
        showIf(lock.spot, false);
    }
    // A tap beside the buttons does nothing while all is shut, so no closing sound is heard.
    onTap([this] {
        if (!canOpen())
            closeAll();
    });
}

void DrawerChest::loadLayer()
{
    // Only the item of the lock just solved comes out, whatever else the drawer holds.
    for (const auto& lock : locks()) {
        openOnce(lock.unlocked, lock.opened, OPEN_AFTER_LOCK_SECONDS, [this, lock] {
            pullOut(lock.drawer);
            showIf(lock.spot, true);
        });
    }
}

void DrawerChest::setupButton(Widget* button)
{
    setWidgetEvent(button, [this, drawer = button->getTag()] { tapDrawer(drawer); });
}

bool DrawerChest::canOpen() const
{
    for (int drawer = 1; drawer <= DRAWERS; ++drawer) {
        if (isShown(pulledOut(drawer)))
            return false;
    }
    return true;
}

void DrawerChest::closeAll()
{
    for (int drawer = 1; drawer <= DRAWERS; ++drawer)
        showIf(pulledOut(drawer), false);
    playEffect(Sound::DOOR_CLOSE_LIGHT);
    for (const auto& lock : locks())
        showIf(lock.spot, false);
}

void DrawerChest::tapDrawer(int drawer)
{
    // With a drawer out, the first tap anywhere only shuts it.
    if (!canOpen())
        return closeAll();
    for (const auto& lock : locks()) {
        // With one lock guarding in the first round and another in the second, a tap in the second
        // round skips the former and shows the latter until its `opened` is complete.
        if (lock.drawer == drawer && isNow(lock.guards) && !isComplete(lock.opened))
            return showNextLayer(lock.create());
    }
    open(drawer);
}

void DrawerChest::open(int drawer)
{
    pullOut(drawer);
    // Going through every lock also hides the spots of other drawers. `holdsItem` is separate from
    // `guards`, so an item may lie there in a round in which its lock does not guard.
    for (const auto& lock : locks())
        showIf(lock.spot, lock.drawer == drawer && isNow(lock.holdsItem) && !isGot(lock.item));
}

void DrawerChest::pullOut(int drawer)
{
    playEffect(Sound::DRAWER_OPEN, 0.4f);
    showIf(pulledOut(drawer), true);
}
