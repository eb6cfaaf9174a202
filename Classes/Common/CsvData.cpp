/*
 * Moves a table of text cells between a file and memory. Loading takes the saved copy or else the
 * shipped one, cuts it into lines and cells, and keeps the first line as keys and the others as
 * rows. Lookups turn an id into a row index and a key into a column index, then work on the cell
 * where the two meet. Changes touch the rows in memory only, and `save` writes the whole table
 * back through `toText`, which undoes the steps of loading.
 */
#include "Classes/Common/CsvData.h"

#include "Classes/Common/Common.h"
#include "Engine/Storage/Disk.h"
#include "Engine/Storage/Files.h"

#include <algorithm>

using Zelk::Common::joinStrings, Zelk::Common::replaceString, Zelk::Common::splitString;

namespace {

constexpr auto CELL_SEPARATOR = ",";
constexpr auto LIST_SEPARATOR = "|";
constexpr auto STORED_LINE_BREAK = "\\n";

std::vector<std::string> toLines(std::string_view text)
{
    // Carriage returns go first, or in a file with "\r\n" line ends the last cell of each line
    // would keep one and match no key or value.
    auto lines = splitString(replaceString(text, "\r", ""), "\n");
    // Done only after the cut, since a line break restored earlier would split its row in two.
    for (auto& line : lines)
        line = replaceString(line, STORED_LINE_BREAK, "\n");
    return lines;
}

std::string_view cellAt(const CsvData::Row& row, std::size_t column)
{
    // The view points into the row, so it holds only as long as that cell is unchanged.
    return column < row.size() ? row[column] : std::string_view();
}

} // namespace

Ptr<CsvData> CsvData::create(const std::string& fileName)
{
    auto table = make<CsvData>();
    return table->init(fileName) ? table : nullptr;
}

Ptr<CsvData> CsvData::createWithText(const std::string& fileName, std::string_view text)
{
    auto table = make<CsvData>();
    table->_fileName = fileName;
    table->setCsvData(toLines(text));
    return table;
}

bool CsvData::init(const std::string& fileName)
{
    _fileName = fileName;
    setCsvData(readData(fileName));
    return true;
}

std::vector<std::string> CsvData::readData(const std::string& fileName)
{
    const auto& files = Director::get().files();
    // The saved copy is taken whole and not merged with the shipped file, so changes to the
    // shipped one do not show while a saved one can be read.
    if (const auto saved = Engine::Disk::read(files.writablePath(fileName))) {
        Engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
        return toLines(*saved);
    }
    const auto shipped = files.readResource(fileName);
    Engine::log("%s:デフォルトデータ", fileName.c_str());
    // An empty text still cuts into one empty line, which gives `setCsvData` the first line it
    // needs.
    return toLines(shipped.value_or(""));
}

void CsvData::setCsvData(const std::vector<std::string>& lines)
{
    _keys = subCsvLine(lines.front());
    // Rows are added behind those already there, so the table is expected to have none yet.
    std::transform(lines.begin() + 1, lines.end(), std::back_inserter(_rows), subCsvLine);
}

CsvData::RowMap CsvData::toMap(const Row& row) const
{
    RowMap cells;
    // The keys lead: cells beyond the last key are left out, and `emplace` keeps the first cell
    // where a key repeats.
    for (std::size_t column = 0; column < _keys.size(); ++column)
        cells.emplace(_keys[column], cellAt(row, column));
    return cells;
}

CsvData::RowMap CsvData::getByID(const std::string& id) const
{
    if (const int index = getIndexByID(id); index != NOT_FOUND)
        return toMap(_rows[index]);
    Engine::log("該当のIDが存在しません\ngetByID:%sfile :%s", id.c_str(), _fileName.c_str());
    return {};
}

std::vector<std::string> CsvData::getValues(const std::string& key) const
{
    std::vector<std::string> cells;
    if (const int column = checkColumnNumber(key); column != NOT_FOUND) {
        for (const auto& row : _rows)
            cells.emplace_back(cellAt(row, column));
    }
    return cells;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& key, const std::string& value) const
{
    // Tested first because `at` below throws for an unknown key; for a known one it finds a cell
    // in every row, as `toMap` fills in all keys.
    if (checkColumnNumber(key) == NOT_FOUND)
        return {};
    auto rows = getAllValues();
    std::erase_if(rows, [&](const RowMap& row) { return row.at(key) != value; });
    return rows;
}

std::vector<CsvData::RowMap> CsvData::getValues(const std::string& key, int value) const
{
    return getValues(key, std::to_string(value));
}

std::vector<CsvData::RowMap> CsvData::getAllValues() const
{
    std::vector<RowMap> rows;
    for (const auto& row : _rows)
        rows.push_back(toMap(row));
    return rows;
}

int CsvData::checkColumnNumber(const std::string& key) const
{
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end())
        return static_cast<int>(found - _keys.begin());
    Engine::log("key = %s", key.c_str());
    Engine::reportAssertion("key is not found");
    return NOT_FOUND;
}

int CsvData::getIndexByID(const std::string& id) const
{
    const auto found = std::ranges::find_if(_rows, [&](const Row& row) { return cellAt(row, 0) == id; });
    return found == _rows.end() ? NOT_FOUND : static_cast<int>(found - _rows.begin());
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value)
{
    // Both lookups run before either result is tested, so a call with a wrong id and a wrong key
    // reports both.
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index == NOT_FOUND)
        Engine::reportAssertion("not found ID =" + id);
    if (index == NOT_FOUND || column == NOT_FOUND)
        return;
    auto& row = _rows[index];
    // A short row grows just enough: with 2 cells and column 4 it gets 5, and those in between
    // stay empty.
    if (column >= std::ssize(row))
        row.resize(column + 1);
    row[column] = value;
}

void CsvData::setValue(const std::string& id, const std::string& key, int value)
{
    setValue(id, key, std::to_string(value));
}

void CsvData::setValue(const std::string& id, const Row& row)
{
    // The new row replaces the old one whole, its id cell included. An unknown id is passed over
    // without a report.
    if (const int index = getIndexByID(id); index != NOT_FOUND)
        _rows[index] = row;
}

void CsvData::removeValue(const std::string& id)
{
    if (const int index = getIndexByID(id); index != NOT_FOUND)
        _rows.erase(_rows.begin() + index);
}

void CsvData::removeValue(const std::string& key, const std::string& value)
{
    // The matches are copies, so erasing from `_rows` does not disturb the loop. The cell under
    // the first key is the row's id.
    for (const auto& row : getValues(key, value))
        removeValue(row.at(_keys.front()));
}

void CsvData::removeValue(const std::string& key, int value)
{
    removeValue(key, std::to_string(value));
}

std::string CsvData::toText() const
{
    const auto stored = [](const Row& row) { return replaceString(makeCsvLine(row), "\n", STORED_LINE_BREAK); };
    auto text = stored(_keys);
    // The line break goes before each row and none follows the last, because loading would read
    // one there as a further row with an empty id.
    for (const auto& row : _rows)
        text += "\n" + stored(row);
    return text;
}

bool CsvData::save() const
{
    return Engine::Disk::write(Director::get().files().writablePath(_fileName), toText());
}

void CsvData::output() const
{
    Engine::log("%s", _fileName.c_str());
    Engine::log("%s", makeCsvLine(_keys).c_str());
    for (const auto& row : _rows)
        Engine::log("%s", makeCsvLine(row).c_str());
}

CsvData::Row CsvData::getNestData(const std::string& cell)
{
    // A cell without the separator gives a list of one, so an empty cell gives one empty item, not
    // an empty list.
    return splitString(cell, LIST_SEPARATOR);
}

std::string CsvData::convertNestDataToString(const Row& items)
{
    return joinStrings(items, LIST_SEPARATOR);
}

CsvData::Row CsvData::subCsvLine(const std::string& line)
{
    return splitString(line, CELL_SEPARATOR);
}

std::string CsvData::makeCsvLine(const Row& cells)
{
    return joinStrings(cells, CELL_SEPARATOR);
}
