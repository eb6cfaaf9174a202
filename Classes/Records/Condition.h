#pragma once

#include "Classes/Records/Record.h"

/// Whether a step of the game has been done.
class Condition final : public Record<Condition> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::CONDITION;

    bool isComplate() const { return getFlag(CsvConstants::Keys::Condition::IS_COMPLATE); }
    void complate() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, true); }
    void reset() { setFlag(CsvConstants::Keys::Condition::IS_COMPLATE, false); }
};
