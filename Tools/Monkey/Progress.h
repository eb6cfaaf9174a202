#pragma once

#include <set>
#include <string>

/// How far a game has come: its complete conditions, and the items got and used, by id.
struct Progress {
    std::set<std::string> complete, got, used;

    /// Of the game that runs, as its tables hold it.
    static Progress now();
    /// Whether everything of `earlier` is here too.
    bool includes(const Progress& earlier) const;
    /// What is here but not in `earlier`.
    Progress minus(const Progress& earlier) const;
    std::size_t size() const { return complete.size() + got.size() + used.size(); }
    /// What of `earlier` is missing here, or an empty text.
    std::string lacks(const Progress& earlier) const;
};
