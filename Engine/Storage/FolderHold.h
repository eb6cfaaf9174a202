#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// Another process holds the folder.
struct FolderInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Keeps the writable folder to one process for as long as it lives: two copies of the game on one folder would each
/// save over the other's progress, or mix the two. It is an advisory lock on a file in the folder, so the system lets
/// go of it as the process ends, however it ends, and a restart in the same process takes it again.
class FolderHold {
public:
    /// Makes the folder if need be. Throws `FolderInUse`, before anything in the folder is read or written, when
    /// another process holds it. A folder that cannot take the lock is logged and goes unheld: nothing can be saved
    /// there either.
    explicit FolderHold(const std::filesystem::path& folder);
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold();

private:
    int _file = -1;
};

} // namespace Engine
