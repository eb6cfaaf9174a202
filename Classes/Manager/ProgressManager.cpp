/*
 * Decides which hint comes next from the items, conditions and hints reached so far, and resets
 * progress for a new game or for the second round alone. Resets change the tables in memory first
 * and then save them in one go. The new-game mark in DataManager spans that save, so that an
 * interrupted reset can be completed by finishNewGame.
 */
#include "Classes/Manager/ProgressManager.h"

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Records/Item.h"
#include "Classes/Scenes/HintViewLayer.h"

namespace {

// An entry of a hint names an item, a condition or a hint, by the range that its id lies in.
constexpr int LOWEST_CONDITION_ID = 2000;
constexpr int LOWEST_HINT_ID = 3000;

// The highest range is tested first: 3005 is a hint, 2005 a condition and 5 an item. The key
// counts for items only, where any key but IS_GET asks whether the item was used.
bool holds(int number, const std::string& key)
{
    const auto id = std::to_string(number);
    if (number >= LOWEST_HINT_ID)
        return Hint::createWithId(id)->isOpen();
    if (number >= LOWEST_CONDITION_ID)
        return Condition::createWithId(id)->isComplate();
    const auto item = Item::createWithId(id);
    return key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
}

// One entry that holds is enough to pass the hint over; a hint without entries never is.
bool isPassedOver(const Hint& hint)
{
    const auto ids = hint.getConditionIds();
    auto keys = hint.getConditionKeys();
    // Keys may be fewer than ids; the resize keeps keys[i] in range.
    keys.resize(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (holds(Zelk::Common::stoi(ids[i]), keys[i]))
            return true;
    }
    return false;
}

// Relies on the order of the ids: a condition added after FIREPLACE_UNLOCKED_2 counts as second
// round.
bool isOfSecondRound(const Condition& condition)
{
    const int id = Zelk::Common::stoi(condition.getId());
    return id == REINDEER_RETURNED || id >= FIREPLACE_UNLOCKED_2;
}

bool isOfSecondRound(const Item& item)
{
    const auto id = item.getItemId();
    return (id >= ITEM_CORK && id <= ITEM_COIN_2) || id >= GINGER_IN_FIREPLACE;
}

template <class T>
void resetEveryRow()
{
    for (const auto& record : T::createAll())
        record->reset();
}

template <class T>
void resetSecondRoundRows()
{
    for (const auto& record : T::createAll()) {
        if (isOfSecondRound(*record))
            record->reset();
    }
}

} // namespace

bool ProgressManager::init()
{
    return Condition::table() != nullptr;
}

void ProgressManager::complateCondition(ConditionType id)
{
    getCondition(id)->complate();
    CsvManager::getInstance()->saveAll();
}

// Gives the first hint in table order that is not passed over, or the last one when all are.
Ptr<Hint> ProgressManager::getHint()
{
    const auto hints = Hint::createAll();
    for (const auto& hint : hints) {
        if (!isPassedOver(*hint))
            return hint;
    }
    return hints.empty() ? Hint::createWithId("") : hints.back();
}

void ProgressManager::provideIncentive()
{
    const auto hint = getHint();
    hint->releaseHint();
    if (auto* layer = currentSceneLayer())
        layer->addChild(HintViewLayer::create(hint.get()), HintViewLayer::Z_ORDER);
    // Saved even when there is no layer to show the hint on, since it is released by then.
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData()
{
    _fusumaFlags = {};
    // The counters and the mark go first, in one write: a stop before the tables are saved leaves the mark, and the
    // next start finishes the new game.
    DataManager::getInstance()->beginNewGame();
    Locks::resetAll();
    resetTables();
    for (const auto* table : {Hint::table(), Item::table(), Condition::table()})
        table->output();
}

void ProgressManager::finishNewGame()
{
    if (DataManager::getInstance()->isNewGameBegun()) {
        Engine::log("finishing a new game that was cut short");
        resetTables();
    }
}

void ProgressManager::resetTables()
{
    resetEveryRow<Hint>();
    resetEveryRow<Item>();
    resetEveryRow<Condition>();
    // Must be queued before saveAll, which runs the waiting actions. If that save is held back or
    // fails, the mark stays until a later one succeeds.
    CsvManager::getInstance()->whenSaved([] { DataManager::getInstance()->endNewGame(); });
    CsvManager::getInstance()->saveAll();
}

// Hints and the DataManager counters keep their state, as do first-round items and conditions.
void ProgressManager::resetGingerBread()
{
    _fusumaFlags = {};
    Locks::resetSecondRound();
    resetSecondRoundRows<Item>();
    resetSecondRoundRows<Condition>();
    CsvManager::getInstance()->saveAll();
}

std::string ProgressManager::getFusumaFileName(FusumaType type) const
{
    // A type of value 2 with flag 1 gives fusuma201.png.
    auto name = "fusuma" + std::to_string(100 * static_cast<int>(type) + _fusumaFlags[indexOf(type)]) + ".png";
    Engine::log("%s", name.c_str());
    return name;
}
