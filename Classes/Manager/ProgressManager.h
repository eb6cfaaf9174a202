#pragma once

#include "Classes/Common/Singleton.h"
#include "Classes/Constants/Ids.h"
#include "Classes/Records/Condition.h"
#include "Classes/Records/Hint.h"

#include <array>

/// The keeper of the game's progress: its conditions, the hint that fits them, and the two resets.
class ProgressManager final : public Singleton<ProgressManager> {
public:
    using ConditionType = ::ConditionType;
    /// One of two sliding doors, each with a set of bit flags that lasts until a reset.
    enum class FusumaType { First = 1, Second = 2 };

    bool init() override;

    /// Never null, and valid for the whole run.
    Condition* getCondition(ConditionType id) { return _conditions.get(id); }
    /// Also saves.
    void complateCondition(ConditionType id);

    /// The first hint that is not passed over, else the last. Never null: an empty table gives a hint without text.
    Ptr<Hint> getHint();
    /// Marks the present hint as shown, and shows it.
    void provideIncentive();

    /// Starts a new game.
    void resetAllData();
    /// Finishes a new game that a stop cut short. For the start of the process.
    void finishNewGame();
    /// Starts the second round from its beginning.
    void resetGingerBread();

    std::string getFusumaFileName(FusumaType type) const; // Kept for callers: nothing calls it here.
    // Kept for callers: nothing calls it here.
    void setFusumaValue(FusumaType type, int flags) { _fusumaFlags[indexOf(type)] = flags; }
    // Kept for callers: nothing calls it here.
    int getFusumaFlg(FusumaType type, int bit) const { return (_fusumaFlags[indexOf(type)] >> bit) & 1; }

private:
    void resetTables();
    static std::size_t indexOf(FusumaType type) { return type == FusumaType::First ? 0 : 1; }

    RecordIndex<Condition> _conditions;
    std::array<int, 2> _fusumaFlags{};
};
