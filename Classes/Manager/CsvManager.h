#pragma once

#include "Classes/Common/SavedTables.h"
#include "Classes/Common/Singleton.h"

#include <functional>

/// Keeps one table per file for the whole run, and is the only writer of saved tables.
class CsvManager final : public Singleton<CsvManager> {
public:
    /// Holds saves back for as long as it lives, so that a hand-over reaches the disk whole or not at all.
    /// The outermost hold saves once as it ends.
    class SaveHold {
    public:
        SaveHold() { ++getInstance()->_holds; }
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;
        ~SaveHold();
    };

    bool init() override;

    /// Never null. For the hint and story tables, gives the variant of the device's language.
    CsvData* getCsvData(const std::string& fileName);
    /// Brings the saved copy of every loaded table up to date, all in one step. True once it has.
    bool saveAll();
    /// Runs the action once a save has brought the disk up to date with the tables as they are now.
    void whenSaved(std::function<void()> action) { _whenSaved.push_back(std::move(action)); }

    // The same as on the table of that name. There always is one, so they always give true.
    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const CsvData::Row& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key, const std::string& value);

private:
    CsvData* createCsvData(const std::string& fileName);
    void errorCheck();

    SavedTables _saved;
    std::map<std::string, Ptr<CsvData>> _tables;
    int _holds = 0;
    std::vector<std::function<void()>> _whenSaved;
};
