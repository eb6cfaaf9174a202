#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A folder of the target's own, made at first use, for the files that each input is written to.
inline const std::filesystem::path& fuzzFolder()
{
    static const std::filesystem::path made = [] {
        std::string name = std::filesystem::temp_directory_path() / "lumbervale-fuzz-XXXXXX";
        if (!mkdtemp(name.data()))
            std::abort();
        return std::filesystem::path(name);
    }();
    return made;
}
