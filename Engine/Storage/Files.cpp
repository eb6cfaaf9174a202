/*
 * Looks up bare file names under the asset folder, trying the search paths in the order they were
 * added. `find` keeps its hits in a cache, `require` adds an error report to it, and
 * `readResource` reads what `require` found.
 */
#include "Engine/Storage/Files.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Disk.h"

namespace Engine {

Files::Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder)
    : _assetFolder(std::move(assetFolder))
    , _writableFolder(std::move(writableFolder))
{
}

void Files::addSearchPath(const std::string& folder)
{
    _searchPaths.push_back(folder);
}

std::optional<std::filesystem::path> Files::find(const std::string& name) const
{
    if (const auto known = _found.find(name); known != _found.end())
        return known->second;
    for (const auto& folder : _searchPaths) {
        // A hit is kept, so a folder added later cannot override a name already found; a miss is
        // not, and is searched for again. The error code keeps a missing folder from throwing.
        std::error_code absent;
        if (auto path = _assetFolder / folder / name; is_regular_file(path, absent))
            return _found[name] = std::move(path);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Files::require(const std::string& name) const
{
    auto path = find(name);
    if (!path)
        reportResourceError(name, "no such file among the resources");
    return path;
}

std::optional<std::string> Files::readResource(const std::string& name) const
{
    const auto path = require(name);
    if (!path)
        return std::nullopt;
    auto content = Disk::read(*path);
    if (!content)
        reportResourceError(name, "cannot be read");
    return content;
}

std::filesystem::path executableFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine
