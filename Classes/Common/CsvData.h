#pragma once

#include "Classes/Common/Creatable.h"

#include <map>

/// One table in memory: a line of column keys, then rows whose first cell is their id. Cells are never quoted, and a
/// line break inside one is stored as backslash and "n". Where ids or keys repeat, the first one counts.
class CsvData final : public Node {
public:
    using Row = std::vector<std::string>;
    /// A row's cells by key. Those that a short row lacks are empty.
    using RowMap = std::map<std::string, std::string>;

    static constexpr int NOT_FOUND = -1;

    /// Reads the saved copy if there is one, else the shipped default. With neither, the table has no rows.
    static Ptr<CsvData> create(const std::string& fileName);
    /// A table of that name that holds this text, whatever is on the disk.
    static Ptr<CsvData> createWithText(const std::string& fileName, std::string_view text);
    using Node::init;
    bool init(const std::string& fileName);

    /// Empty, and logged, when no row has the id.
    RowMap getByID(const std::string& id) const;
    std::string getValue(const std::string& id, const std::string& key) const { return getByID(id)[key]; }
    // Kept for callers: nothing calls it here.
    int getValueCount(const std::string& id, const std::string& key) const { return std::ssize(getValue(id, key)); }
    /// A whole column; empty when the key names none.
    std::vector<std::string> getValues(const std::string& key) const;
    /// The rows that hold the value in that column.
    std::vector<RowMap> getValues(const std::string& key, const std::string& value) const;
    std::vector<RowMap> getValues(const std::string& key, int value) const;
    // Kept for callers: nothing calls it here.
    RowMap getLastValue() const { return _rows.empty() ? RowMap() : toMap(_rows.back()); }
    std::vector<RowMap> getAllValues() const;
    int getCount() const { return std::ssize(_rows); } // Kept for callers: nothing calls it here.
    Row getKeys() const { return _keys; }
    const std::vector<Row>& getRows() const { return _rows; }
    /// The key's position; `NOT_FOUND` is reported.
    int checkColumnNumber(const std::string& key) const;
    int getIndexByID(const std::string& id) const;

    // Changes stay in memory until `save`.

    /// An unknown id or key is reported and changes nothing.
    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::string& key, int value);
    void setValue(const std::string& id, const Row& row);
    void addValue(const Row& row) { _rows.push_back(row); }
    void removeValue(const std::string& id);
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int value);
    void resetValue() { _rows.clear(); } // Kept for callers: nothing calls it here.

    /// The table as its file holds it.
    std::string toText() const;
    /// Replaces the saved copy whole. On failure the old copy stands and an error is logged.
    bool save() const;
    /// Writes the table to the log.
    void output() const;

    /// The items of a cell that holds a list.
    static Row getNestData(const std::string& cell);
    static std::string convertNestDataToString(const Row& items); // Kept for callers: nothing calls it here.
    static Row subCsvLine(const std::string& line);
    static std::string makeCsvLine(const Row& cells);

private:
    static std::vector<std::string> readData(const std::string& fileName);
    void setCsvData(const std::vector<std::string>& lines);
    RowMap toMap(const Row& row) const;

    std::string _fileName;
    Row _keys;
    std::vector<Row> _rows;
};
