/*
 * Reads and writes the two flags of an item's row. They live in the shared table, so all records
 * of one id see a change at once.
 */
#pragma once

#include "Classes/Common/Common.h"
#include "Classes/Constants/Ids.h"
#include "Classes/Records/Record.h"

/// Whether an item has been picked up, and whether it has been used up.
class Item final : public Record<Item> {
public:
    static constexpr auto TABLE = CsvConstants::FileName::ITEM;

    // The id is text in the table: "1101" becomes 1101.
    ItemType getItemId() const { return static_cast<ItemType>(Zelk::Common::stoi(getId())); }
    // An id without a row reads as picked up.
    bool isGet() const { return getFlag(CsvConstants::Keys::Item::IS_GET); }
    bool isUse() const { return getFlag(CsvConstants::Keys::Item::IS_USE); }
    void obtainItem() { setFlag(CsvConstants::Keys::Item::IS_GET, true); }
    void use() { setFlag(CsvConstants::Keys::Item::IS_USE, true); }
    void reset()
    {
        setFlag(CsvConstants::Keys::Item::IS_USE, false);
        setFlag(CsvConstants::Keys::Item::IS_GET, false);
    }
};
