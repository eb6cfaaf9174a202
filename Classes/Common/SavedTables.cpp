/*
 * Reads and writes the saved tables so that a save cut between two files can be finished later. A
 * save moves rejected files away, adds what an unfinished journal still holds, drops texts that
 * the disk already has, writes a journal where one is needed, then the tables, and removes the
 * journal last. Loading compares the saved or journalled text with the shipped table first, and
 * what fails goes on the list of rejected files, which holds back every save until it is empty.
 */
#include "Classes/Common/SavedTables.h"

#include "Classes/Common/Common.h"
#include "Classes/Constants/CsvConstants.h"
#include "Engine/Storage/Disk.h"
#include "Engine/Storage/Files.h"

#include <algorithm>

namespace Disk = Engine::Disk;
using CsvConstants::FileName::CONDITION, CsvConstants::FileName::ITEM;

namespace {

/// Holds a name and a text for each table, every one ended by a carriage return, which no table contains.
constexpr auto JOURNAL = "Tables.journal";
constexpr auto FIELD_END = "\r";

std::filesystem::path pathOf(const std::string& fileName)
{
    return Director::get().files().writablePath(fileName);
}

// An error counts as no file, since this form of exists returns false instead of throwing.
bool isSaved(const std::string& fileName)
{
    std::error_code unknown;
    return exists(pathOf(fileName), unknown);
}

// A table A.csv with the text "1,2" becomes "A.csv\r1,2\r". Carriage returns within a text are
// dropped, as they would shift the fields behind them.
std::string encode(const SavedTables::Texts& tables)
{
    std::string journal;
    for (const auto& [name, text] : tables)
        journal += name + FIELD_END + Zelk::Common::replaceString(text, FIELD_END, "") + FIELD_END;
    return journal;
}

std::optional<SavedTables::Texts> decode(std::string_view journal)
{
    const auto fields = Zelk::Common::splitString(journal, FIELD_END);
    // Each table gives two fields and the final separator an empty one, so a whole journal has 3,
    // 5, 7 or more; one that was cut inside a table fails here.
    if (fields.size() < 3 || fields.size() % 2 == 0 || !fields.back().empty())
        return std::nullopt;
    SavedTables::Texts tables;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        // The names become paths in the writable folder, so one with a slash is refused.
        if (!fields[i].ends_with(".csv") || fields[i].find('/') != std::string::npos)
            return std::nullopt;
        tables[fields[i]] = fields[i + 1];
    }
    return tables;
}

bool holdsProgress(const std::string& fileName)
{
    return fileName == CONDITION || fileName == ITEM;
}

Ptr<CsvData> loadShipped(const std::string& fileName)
{
    return CsvData::createWithText(fileName, Director::get().files().readResource(fileName).value_or(""));
}

/// Without the empty row that a final line break reads as.
std::vector<CsvData::Row> rowsOf(const CsvData& table)
{
    auto rows = table.getRows();
    if (!rows.empty() && rows.back() == CsvData::Row{""})
        rows.pop_back();
    return rows;
}

// Gives the first reason why the saved table does not fit, or nothing if it does. Extra columns
// are accepted, as are extra rows after the shipped ones, and columns other than the first may
// stand in any order.
std::optional<std::string> compare(const CsvData& saved, const CsvData& shipped, bool idsAreFixed)
{
    const auto keys = saved.getKeys();
    for (const auto& key : shipped.getKeys()) {
        if (std::ranges::count(keys, key) == 0)
            return "lacks the column " + key;
    }
    if (keys.front() != shipped.getKeys().front())
        return "does not begin with its ids";
    const auto rows = rowsOf(saved);
    if (rows.empty())
        return "has no rows";
    if (std::ranges::any_of(rows, [&](const auto& row) { return row.size() < keys.size(); }))
        return "has a row that is too short";
    const auto expected = rowsOf(shipped);
    for (std::size_t i = 0; idsAreFixed && i < expected.size(); ++i) {
        if (i >= rows.size() || rows[i].front() != expected[i].front())
            return "lacks the id " + expected[i].front() + " in its place";
    }
    return std::nullopt;
}

} // namespace

SavedTables::SavedTables()
{
    if (isSaved(JOURNAL)) {
        _journal = decode(Disk::read(pathOf(JOURNAL)).value_or(""));
        if (!_journal)
            reject(JOURNAL, "cannot be read");
        // Even with nothing new to save, this writes the journal's tables and then removes the
        // journal.
        save({});
    }
    // The journal holds whole tables, so once it is done, no draft that a stop left is of any use.
    if (!_journal)
        Disk::removeDrafts(Director::get().files().writableFolder());
}

Ptr<CsvData> SavedTables::load(const std::string& fileName)
{
    if (holdsProgress(fileName))
        checkProgress();
    else if (const auto damage = findDamage(fileName))
        reject(fileName, *damage);
    setRejectedAside();

    // A file still on the list could not be moved, so reading by name could bring the damaged copy
    // back.
    if (std::ranges::count(_rejected, fileName) > 0)
        return loadShipped(fileName);
    const auto* newer = journalled(fileName);
    return newer ? CsvData::createWithText(fileName, *newer) : CsvData::create(fileName);
}

bool SavedTables::save(Texts tables)
{
    if (!setRejectedAside())
        return false;
    // insert leaves existing entries alone, so the new texts win over the journal's older ones.
    if (_journal)
        tables.insert(_journal->begin(), _journal->end());
    // A file that cannot be read equals no text, so its table stays in and is written.
    std::erase_if(tables, [](const auto& table) { return Disk::read(pathOf(table.first)) == table.second; });

    // A journal that is still there must be replaced even for one table, or the next start would undo this save.
    if (tables.size() > 1 || (_journal && !tables.empty())) {
        if (_journal != tables && !Disk::write(pathOf(JOURNAL), encode(tables)))
            return false;
        _journal = tables;
    }
    // If there is a journal, it stays after a failure here, and the next save or start writes what
    // is left.
    for (const auto& [name, text] : tables) {
        if (!Disk::write(pathOf(name), text))
            return false;
    }
    if (_journal && Disk::remove(pathOf(JOURNAL)))
        _journal.reset();
    return !_journal;
}

const std::string* SavedTables::journalled(const std::string& fileName) const
{
    return _journal && _journal->contains(fileName) ? &_journal->at(fileName) : nullptr;
}

std::optional<std::string> SavedTables::findDamage(const std::string& fileName) const
{
    const auto* newer = journalled(fileName);
    if ((!newer && !isSaved(fileName)) || !Director::get().files().find(fileName))
        return std::nullopt;
    const auto text = newer ? *newer : Disk::read(pathOf(fileName));
    if (!text)
        return "cannot be read";
    return compare(*CsvData::createWithText(fileName, *text), *loadShipped(fileName), holdsProgress(fileName));
}

void SavedTables::checkProgress()
{
    if (std::exchange(_progressChecked, true))
        return;
    // Fresh items under old conditions cannot be finished, so both tables go. The damaged one goes last: after a stop
    // between the two, the next start still finds it.
    for (const auto& [table, partner] : {std::pair(CONDITION, ITEM), std::pair(ITEM, CONDITION)}) {
        if (const auto damage = findDamage(table)) {
            reject(partner, std::string("is of no use without ") + table);
            reject(table, *damage);
            return;
        }
    }
}

void SavedTables::reject(const std::string& fileName, const std::string& reason)
{
    if (isSaved(fileName))
        Engine::logError("%s %s: setting it aside and starting it afresh", pathOf(fileName).c_str(), reason.c_str());
    _rejected.push_back(fileName);
    // Otherwise the next save would write the journalled text back.
    if (_journal)
        _journal->erase(fileName);
}

// Stops at the first file that cannot be moved, which keeps the order; later loads and saves try
// again.
bool SavedTables::setRejectedAside()
{
    while (!_rejected.empty() && Disk::setAside(pathOf(_rejected.front())))
        _rejected.erase(_rejected.begin());
    return _rejected.empty();
}
