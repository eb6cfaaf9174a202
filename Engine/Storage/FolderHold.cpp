#include "Engine/Storage/FolderHold.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

/// Never read or written: only locked. It stays when the game ends, since removing it would let a copy that opened it
/// just before lock a file that no longer has a name.
constexpr auto LOCK_FILE = "InUse.lock";

} // namespace

FolderHold::FolderHold(const std::filesystem::path& folder)
{
    std::error_code seenByOpen;
    create_directories(folder, seenByOpen);
    // A lock needs no more than reading, so a folder mounted read-only is held too. A link at the name is not followed.
    _file = ::open((folder / LOCK_FILE).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    int error = _file < 0 ? errno : 0;
    while (!error && ::flock(_file, LOCK_EX | LOCK_NB) != 0)
        error = errno == EINTR ? 0 : errno;
    if (!error)
        return;
    if (_file >= 0)
        ::close(std::exchange(_file, -1));
    if (error == EWOULDBLOCK)
        throw FolderInUse("the folder " + folder.string() + " is in use by another copy of the game");
    logError("cannot keep %s to this copy of the game: %s", folder.c_str(), std::strerror(error));
}

FolderHold::~FolderHold()
{
    // Closing lets go. An unlock would do so for a child process forked from this one too, which shares the lock.
    if (_file >= 0)
        ::close(_file);
}

} // namespace Engine
