#pragma once

#include "Classes/Common/CsvData.h"

#include <optional>

/// The tables in the writable folder, kept whole and in step with each other whenever the process stops or a write
/// fails. A save that changes several tables goes into a journal first, and the next start finishes one that was cut.
class SavedTables {
public:
    /// The contents of table files, by name.
    using Texts = std::map<std::string, std::string>;

    /// Finishes a save that was cut short.
    SavedTables();

    /// The saved table, or the shipped one. A damaged copy is reported and kept under another name.
    Ptr<CsvData> load(const std::string& fileName);
    /// Saves all of these tables or none. What fails is logged, and tried again with the next save.
    /// True once the disk holds them all.
    bool save(Texts tables);

private:
    /// Why the saved copy cannot be trusted, if there is one and it cannot.
    std::optional<std::string> findDamage(const std::string& fileName) const;
    const std::string* journalled(const std::string& fileName) const;
    void reject(const std::string& fileName, const std::string& reason);
    void checkProgress();
    bool setRejectedAside();

    /// What the journal on the disk holds, while there is one.
    std::optional<Texts> _journal;
    /// Files that must be moved out of the way, in this order, before anything is saved.
    std::vector<std::string> _rejected;
    bool _progressChecked = false;
};
