/*
 * Reads, replaces, renames and removes whole files, so that a stop during a write leaves the old
 * content or the new. A write fills a draft beside the file, syncs and closes it, and renames it
 * over the file. These steps, like removals, run through `attempt`, where an interceptor can fail
 * them, and `conclude` then logs the error or syncs the folder. The interceptor is a plain global,
 * so it must not change while another thread uses these functions.
 */
#include "Engine/Storage/Disk.h"

#include "Engine/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Engine::Disk {
namespace {

namespace fs = std::filesystem;

Interceptor::Callback interceptor;

// `removeDrafts` finds leftovers by this ending, so no file to be kept may bear it.
constexpr std::string_view DRAFT_ENDING = ".tmp";

fs::path draftOf(const fs::path& path)
{
    // "a.json" gives "a.json.tmp" in the same folder, and so normally on the same file system,
    // which rename requires.
    return path.string() + std::string(DRAFT_ENDING);
}

/// Whether anything stands at the path, a link that leads nowhere included.
bool standsAt(const fs::path& path)
{
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown));
}

/// Runs one system call, unless the interceptor fails it. The result is 0 or an `errno`.
template <class Call>
int attempt(Operation operation, const fs::path& path, Call call)
{
    if (const int error = interceptor ? interceptor(operation, path) : 0)
        return error;
    // `errno` must be read straight after the call, before another one overwrites it.
    return call() < 0 ? errno : 0;
}

int writeAll(int file, std::string_view content)
{
    while (!content.empty()) {
        // One call may take less than it is given: if 6 of 10 bytes are written, the next round
        // offers the other 4.
        const auto written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return -1;
        // After an interruption nothing is removed, and the same bytes are tried again.
        content.remove_prefix(written < 0 ? 0 : written);
    }
    return 0;
}

int writeDraft(const fs::path& path, const fs::path& draft, std::string_view content)
{
    int file = -1;
    // Each step runs only if those before it succeeded, so the first error is the one returned.
    int error = attempt(Operation::Create, path, [&] {
        std::error_code seenByOpen;
        // A failure here is not reported by itself: the open below then fails and gives the error.
        fs::create_directories(path.parent_path(), seenByOpen);
        // A draft that a stop left behind, or anything else put at its name, is not written through: a link there
        // would lead the content to another file. What cannot be removed makes the creation fail.
        ::unlink(draft.c_str());
        return file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    if (!error)
        error = attempt(Operation::Write, path, [&] { return writeAll(file, content); });
    // Without this, the rename could reach the disk before the content, and a power failure could
    // leave a damaged file under the final name.
    if (!error)
        error = attempt(Operation::Sync, path, [&] { return ::fsync(file); });
    // The descriptor is given up before the close, so a failed close is not repeated on a number
    // that may have been reused. If the interceptor fails this step, the file is still open and is
    // closed below.
    if (!error)
        error = attempt(Operation::Close, path, [&] { return ::close(std::exchange(file, -1)); });
    if (file >= 0)
        ::close(file);
    return error;
}

/// Makes a rename or a removal durable before anything that follows it. Some file systems cannot; the change stands.
void syncFolderOf(const fs::path& path)
{
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    attempt(Operation::SyncFolder, path, [&] { return ::fsync(folder); });
    ::close(folder);
}

bool conclude(int error, const char* verb, const fs::path& path)
{
    if (error)
        logError("cannot %s %s: %s", verb, path.c_str(), std::strerror(error));
    else
        syncFolderOf(path);
    // A folder that cannot be synced does not turn success into failure.
    return !error;
}

} // namespace

std::optional<std::string> read(const fs::path& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string content;
    char buffer[16384];
    ssize_t count = 0;
    while ((count = ::read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        content.append(buffer, count < 0 ? 0 : count);
    ::close(file);
    // The loop ends with 0 at the end of the file and with -1 on an error, when the part read so
    // far is dropped. An empty file gives an empty string, not nothing.
    return count == 0 ? std::optional(std::move(content)) : std::nullopt;
}

bool write(const fs::path& path, std::string_view content)
{
    const fs::path draft = draftOf(path);
    int error = writeDraft(path, draft, content);
    // The rename replaces the file in one step; until then the old content stays untouched under
    // its name.
    if (!error)
        error = attempt(Operation::Rename, path, [&] { return ::rename(draft.c_str(), path.c_str()); });
    if (error)
        ::unlink(draft.c_str());
    return conclude(error, "save", path);
}

bool rename(const fs::path& from, const fs::path& to)
{
    return conclude(attempt(Operation::Rename, from, [&] { return ::rename(from.c_str(), to.c_str()); }), "rename",
                    from);
}

bool remove(const fs::path& path)
{
    const int error = attempt(Operation::Remove, path, [&] { return ::unlink(path.c_str()); });
    // A file that is already gone counts as removed.
    return conclude(error == ENOENT ? 0 : error, "remove", path);
}

bool setAside(const fs::path& path)
{
    if (!standsAt(path))
        return true;
    auto kept = path.string() + ".damaged";
    // Looks for a free name, as a rename would replace an earlier kept file: "a.json.damaged",
    // then "a.json.damaged-2", then "-3".
    for (int number = 2; standsAt(kept); ++number)
        kept = path.string() + ".damaged-" + std::to_string(number);
    return Disk::rename(path, kept);
}

// Must not run during a write into the same folder, whose draft it could take away before the
// rename.
void removeDrafts(const fs::path& folder)
{
    // Collected first, so that the folder does not change while it is being listed.
    std::vector<fs::path> drafts;
    std::error_code unreadable;
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        std::error_code vanished;
        // A link is judged by itself and not by its target, so one that leads to a folder is
        // removed too, while a real folder stays.
        if (entry->path().string().ends_with(DRAFT_ENDING) && !fs::is_directory(entry->symlink_status(vanished)))
            drafts.push_back(entry->path());
    }
    for (const auto& draft : drafts)
        Disk::remove(draft);
}

// Interceptors nest: each keeps the one before it and puts it back at its end, so they must end in
// the reverse order of their making.
Interceptor::Interceptor(Callback callback)
    : _previous(std::exchange(interceptor, std::move(callback)))
{
}

Interceptor::~Interceptor()
{
    interceptor = std::move(_previous);
}

} // namespace Engine::Disk
