/*
 * Reads how far the running game has come from its tables and compares such states as sets of ids.
 * `now` takes the snapshot, and the other methods work on snapshots alone. `includes` rests on
 * `lacks`, so the two cannot disagree.
 */
#include "Tools/Monkey/Progress.h"

#include "Classes/Constants/CsvConstants.h"
#include "Classes/Manager/CsvManager.h"

#include <algorithm>
#include <iterator>

#include <algorithm>

namespace {

std::set<std::string> idsWith(const char* table, const char* key)
{
    std::set<std::string> ids;
    // Only rows whose value is "1" count.
    for (const auto& row : CsvManager::getInstance()->getCsvData(table)->getValues(key, "1"))
        ids.insert(row.at(CsvConstants::Keys::ID));
    return ids;
}

} // namespace

Progress Progress::now()
{
    using namespace CsvConstants;
    return {idsWith(FileName::CONDITION, Keys::Condition::IS_COMPLATE), idsWith(FileName::ITEM, Keys::Item::IS_GET),
            idsWith(FileName::ITEM, Keys::Item::IS_USE)};
}

bool Progress::includes(const Progress& earlier) const
{
    return lacks(earlier).empty();
}

std::string Progress::lacks(const Progress& earlier) const
{
    std::string missing;
    const auto add = [&](const char* what, const std::set<std::string>& here, const std::set<std::string>& there) {
        for (const auto& id : there) {
            // The inner parentheses make a string first; without them two character pointers would
            // be added. The result reads like "condition 3, item got 12".
            if (!here.contains(id))
                missing += (missing.empty() ? "" : ", ") + (what + id);
        }
    };
    add("condition ", complete, earlier.complete);
    add("item got ", got, earlier.got);
    add("item used ", used, earlier.used);
    return missing;
}

Progress Progress::minus(const Progress& earlier) const
{
    const auto without = [](const std::set<std::string>& these, const std::set<std::string>& those) {
        std::set<std::string> rest;
        // The difference needs both ranges sorted, which a set guarantees. Ids found only in the
        // earlier state are ignored: {1, 2} minus {2, 3} gives {1}.
        std::ranges::set_difference(these, those, std::inserter(rest, rest.end()));
        return rest;
    };
    return {without(complete, earlier.complete), without(got, earlier.got), without(used, earlier.used)};
}
