/*
 * Forwards each question or change about conditions, items and sounds to the shared manager that
 * owns it, so no state is kept here and callers need not know the managers.
 */
#include "Classes/Common/Rules.h"

bool isComplete(ConditionType condition)
{
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

void complete(ConditionType condition)
{
    ProgressManager::getInstance()->complateCondition(condition);
}

bool isSecondRound()
{
    return isComplete(ESCAPED);
}

bool isGot(ItemType item)
{
    return ItemManager::getInstance()->getItem(item)->isGet();
}

bool isUsed(ItemType item)
{
    return ItemManager::getInstance()->getItem(item)->isUse();
}

bool isSelected(ItemType item)
{
    return ItemManager::getInstance()->getCurrentItemType() == item;
}

void useItem(ItemType item)
{
    ItemManager::getInstance()->removeItem(item);
}

void giveItem(ItemType item)
{
    ItemManager::getInstance()->addItem(item);
}

void trade(std::initializer_list<ItemType> taken, ItemType given)
{
    // Must be declared before the first change and live to the end of the function, so that the
    // removals and the gift fall under one hold.
    const CsvManager::SaveHold hold;
    for (const auto item : taken)
        useItem(item);
    giveItem(given);
}

void playEffect(const char* file, float volume)
{
    SoundManager::getInstance()->soundEffect(file, volume);
}

void playEffectAfter(float delay, const char* file, float volume)
{
    SoundManager::getInstance()->soundEffect(file, volume, delay);
}
