#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Finds the game's resources by their bare names, and names the files that it saves.
class Files {
public:
    Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder);

    /// Adds a folder, relative to the assets, to be searched after those already added. It need not exist.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    /// The first file of that name along the search paths.
    std::optional<std::filesystem::path> find(const std::string& name) const;
    /// The same, but a missing file is reported as a broken resource.
    std::optional<std::filesystem::path> require(const std::string& name) const;
    /// The content of a required file.
    std::optional<std::string> readResource(const std::string& name) const;

    const std::filesystem::path& writableFolder() const { return _writableFolder; }
    std::filesystem::path writablePath(const std::string& name) const { return _writableFolder / name; }

private:
    std::filesystem::path _assetFolder;
    std::filesystem::path _writableFolder;
    std::vector<std::string> _searchPaths;
    mutable std::unordered_map<std::string, std::filesystem::path> _found;
};

/// The folder of the running program.
std::filesystem::path executableFolder();

} // namespace Engine
