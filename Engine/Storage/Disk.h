#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Whole files, read and written so that a stop or a full disk never leaves half of one.
namespace Engine::Disk {

/// Nothing when the file is absent or cannot be read.
std::optional<std::string> read(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it over the old one, making the folder if need be.
/// On failure the old file stands, an error is logged, and the result is false.
bool write(const std::filesystem::path& path, std::string_view content);
/// These too log an error and give false on failure. Removing an absent file succeeds.
bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
bool remove(const std::filesystem::path& path);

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
