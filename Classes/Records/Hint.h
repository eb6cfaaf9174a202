#pragma once

#include "Classes/Common/Common.h"
#include "Classes/Records/Record.h"

/// A hint in the device's language, and the states of the game in which it is passed over.
class Hint final : public Record<Hint> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::HINT;

    int getHintId() const { return Zelk::Common::stoi(getId()); }
    std::string getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }
    /// Ids of items, conditions and hints. For an item, the key at the same position says which flag is meant.
    CsvData::Row getConditionIds() const { return getList(CsvConstants::Keys::Hint::CONDITION_ID); }
    CsvData::Row getConditionKeys() const { return getList(CsvConstants::Keys::Hint::CONDITION_KEY); }

    /// Whether the hint has been shown.
    bool isOpen() const { return getFlag(CsvConstants::Keys::Hint::IS_OPEN); }
    void releaseHint() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, true); }
    void reset() { setFlag(CsvConstants::Keys::Hint::IS_OPEN, false); }

private:
    CsvData::Row getList(const std::string& key) const { return CsvData::getNestData(getValue(key)); }
};
