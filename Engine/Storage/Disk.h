#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Whole files, read and written so that a stop or a full disk never leaves half of one.
namespace Engine::Disk {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);

/// Writes a draft beside the file, syncs it and renames it over the old one, making the folder if need be. The draft
/// is always a new file: whatever stands at its name, a link included, is removed first and never written through.
/// On failure the old file stands, an error is logged, and the result is false.
bool write(const std::filesystem::path& path, std::string_view content);
/// These too log an error and give false on failure. Removing an absent file succeeds.
bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
bool remove(const std::filesystem::path& path);
/// Moves whatever stands at the path to the first free name of "NAME.damaged", "NAME.damaged-2" and so on, so that
/// no copy set aside earlier is ever replaced. True once nothing stands there.
bool setAside(const std::filesystem::path& path);
/// Removes the drafts that writes cut short left in the folder.
void removeDrafts(const std::filesystem::path& folder);

enum class Operation { Create, Write, Sync, Close, Rename, Remove, SyncFolder };

/// For as long as it lives, is asked before each operation that changes the disk, with the file that is meant.
/// It returns 0 to let the operation happen, or the `errno` with which it is to fail.
class Interceptor {
public:
    using Callback = std::function<int(Operation, const std::filesystem::path&)>;

    explicit Interceptor(Callback callback);
    Interceptor(const Interceptor&) = delete;
    Interceptor& operator=(const Interceptor&) = delete;
    ~Interceptor();

private:
    Callback _previous;
};

} // namespace Engine::Disk
