/*
 * Plays out what a tap does to each puzzle item. ItemPuzzle calls setup() once after the picture
 * is loaded, then tapped() on each tap, which checks the selected item and the story flags before
 * it acts. How far an item has been looked at lives in the visibility or opacity of its parts and
 * starts afresh with each view, while used items and completed steps are kept outside it. The item
 * type a puzzle ends on also tells the item view which slot to fly to.
 */
#include "Classes/Items/ItemPuzzles.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/ItemManager.h"

using namespace Actions;

namespace {

constexpr auto LIT_MATCH = "Match.jpg";

} // namespace

void Bank::tapped()
{
    if (!isSelected(ITEM_HAMMER))
        return;
    blockInputAtLeast(3);
    playEffectAfter(1.5f, Sound::BREAK_GLASS);
    playEffectAfter(3, Sound::GREATE);
    runAction(sequence(tintTo(1, Colors::BLACK), delay(1), tintTo(1, Colors::WHITE)));
    // The picture is opaque, so darkened alone it would be a black square: it fades into the view's backdrop too.
    runAction(sequence(fadeOut(1), delay(1), fadeIn(1)));
    // Both sequences keep the picture dark from 1 s to 2 s, so the change at 1.5 s goes unseen.
    after(1.5f, [this] {
        trade({ITEM_HAMMER, ITEM_BANK}, ITEM_BANK_COIN);
        showItem(ITEM_BANK_COIN);
    });
}

void Gun::setup()
{
    auto* root = addLayout(LAYER_NAME);
    _muzzle = root->child(Name::OBJ);
    _corkInMuzzle = root->child(Name::BULLET);
    _corkInGun = root->child(std::string(Name::BULLET) + "2");
    _corkInGun->setOpacity(isUsed(ITEM_CORK) ? OPAQUE : TRANSPARENT);
}

void Gun::tapped()
{
    // With the cork already used the muzzle stays hidden, and further taps change nothing.
    if (!_muzzle->isVisible()) {
        _muzzle->setVisible(!isUsed(ITEM_CORK));
    } else if (isSelected(ITEM_CORK)) {
        playEffect(Sound::GREATE);
        useItem(ITEM_CORK);
        blockInputAtMost(2.5f);
        // The cork stands in the muzzle from 1 s to 1.5 s; then both fade out while the corked gun
        // fades in, all done at 2.5 s, when the input block ends.
        _corkInMuzzle->runAction(sequence(fadeIn(1), delay(0.5f), fadeOut(1)));
        _muzzle->runAction(sequence(delay(1.5f), fadeOut(1)));
        _corkInGun->runAction(sequence(delay(1.5f), fadeIn(1)));
    }
}

void Match::setup()
{
    auto* root = addLayout(LAYER_NAME);
    _nearView = root->child(Name::OBJ);
    _tray = root->child(Name::OPEN);
    _coin = root->child<Widget>(Name::COIN);
    setWidgetEvent(_coin, [this] { takeCoin(); });
}

bool Match::canMix() const
{
    if (isSelected(ITEM_CHILDS_MATCH_STICK))
        return getItemType() == ITEM_MATCH_BOX;
    // Santa's stick depends on the story alone: the item shown is not asked for.
    if (isSelected(ITEM_SANTAS_MATCH_STICK))
        return isComplete(CANNON_FIRED) && !isUsed(ITEM_SANTAS_MATCH_STICK);
    return isSelected(ITEM_MATCH_STICK_2) && getItemType() == ITEM_MATCH_BOX_2 && !isGot(ITEM_COIN_2);
}

void Match::tapped()
{
    // Striking goes before opening, so a fitting stick lights at the first tap on a closed box. A
    // lit match no longer opens.
    if (canMix())
        return strike();
    if (getTextureFile() == LIT_MATCH)
        return;
    if (!_nearView->isVisible()) {
        _nearView->setVisible(true);
    } else if (!_tray->isVisible()) {
        _tray->setVisible(true);
        _coin->setVisible(isComplete(CANNON_FIRED_2) && !isGot(ITEM_COIN_2));
        playEffect(Sound::DRAWER_OPEN, 0.3f);
    }
}

void Match::strike()
{
    blockInputAtMost(3);
    setItemType(isSecondRound() ? ITEM_MATCH_2 : ITEM_MATCH);
    // Half a second is also when changeTexture() swaps the picture, so the box's parts are gone by
    // then.
    fadeOutBox(0.5f);
    // The stick is noted now because the callback runs a second later and must not depend on what
    // is selected then.
    changeTexture(LIT_MATCH, [stick = ItemManager::getInstance()->getCurrentItemType()] {
        if (isSecondRound())
            trade({stick, ITEM_MATCH_BOX_2}, ITEM_MATCH_2);
        else if (!isComplete(CANNON_FIRED))
            trade({stick, ITEM_MATCH_BOX}, ITEM_MATCH);
        else // The burnt-out match is still in the bar, and only looks like its box.
            useItem(stick);
    });
}

void Match::takeCoin()
{
    // The coin stays on screen while it fades, and a second tap must not trade again.
    _coin->setTouchEnabled(false);
    fadeOutBox(0.2f);
    changeTexture(ItemManager::getInstance()->getItemFileName(ITEM_COIN_2), [] {});
    trade({ITEM_MATCH_2}, ITEM_COIN_2);
    setItemType(ITEM_COIN_2);
}

void Match::fadeOutBox(float seconds)
{
    for (Node* part : std::initializer_list<Node*>{_nearView, _tray, _coin})
        part->runAction(fadeOut(seconds));
}

void PetBottle::setup()
{
    auto* root = addLayout(LAYER_NAME);
    _neck = root->child(Name::OBJ);
    _capOff = root->child(Name::CAP);
}

void PetBottle::tapped()
{
    if (_neck->getOpacity() == TRANSPARENT) {
        _neck->setOpacity(OPAQUE);
        // A bottle opened in an earlier view shows its cap off at the first tap, and later taps do
        // nothing.
        _capOff->setOpacity(isComplete(BOTTLE_OPENED) ? OPAQUE : TRANSPARENT);
    } else if (!isComplete(BOTTLE_OPENED)) {
        _capOff->runAction(fadeIn(1));
        playEffect(Sound::GREATE);
        blockInputAtMost(1);
        complete(BOTTLE_OPENED);
    }
}

// Works from either side: the half in view needs the other one selected.
bool Recorder::canMix() const
{
    return (getItemType() == ITEM_RECORDER_MOUTH && isSelected(ITEM_RECORDER_BODY))
        || (getItemType() == ITEM_RECORDER_BODY && isSelected(ITEM_RECORDER_MOUTH));
}

void Recorder::tapped()
{
    if (!canMix())
        return;
    blockInputAtMost(3);
    // Changed at once, not in the callback, so canMix() is false from here on.
    setItemType(ITEM_RECORDER);
    changeTexture(ItemManager::getInstance()->getItemFileName(ITEM_RECORDER), [] {
        trade({ITEM_RECORDER_MOUTH, ITEM_RECORDER_BODY}, ITEM_RECORDER);
    });
}

void Wine::setup()
{
    _pulling = addLayout(LAYER_NAME)->child(Name::OBJ);
}

void Wine::tapped()
{
    if (!isSelected(ITEM_CORK_SCREW))
        return;
    playEffect(Sound::DHUKUSHI);
    for (const float turn : {1.0f, 1.2f, 1.4f})
        playEffectAfter(turn, Sound::DIAL, 0.5f);
    playEffectAfter(3, Sound::GREATE);
    blockInputAtMost(3);
    setItemType(ITEM_CORK);
    _pulling->runAction(sequence(fadeIn(1), delay(1), fadeOut(1)));
    // The pulling picture is fully faded in from 1 s to 2 s, and the bottle turns into the cork
    // beneath it at 1.5 s.
    after(1.5f, [this] {
        trade({ITEM_CORK_SCREW, ITEM_WINE}, ITEM_CORK);
        showItem(ITEM_CORK);
    });
}
