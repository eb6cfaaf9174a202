/*
 * Runs actions in forked children and reads the result from their exit status or a pipe. inChild()
 * counts disk operations through an interceptor and strikes at the chosen one, while
 * operationsOf() lets them all through and reports the total. filesIn() and restore() take and put
 * back the state of a folder.
 */
#include "Tests/Support/Stops.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Disk.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Stops {

Files filesIn(const fs::path& folder)
{
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().filename()] = Engine::Disk::read(entry.path()).value_or("(unreadable)");
    }
    return files;
}

void writeFile(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void restore(const fs::path& folder, const Files& files)
{
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    for (const auto& [name, text] : files)
        writeFile(folder / name, text);
}

namespace {

/// Runs the action in a child process, whose exit status is the result.
int forked(const std::function<int()>& action)
{
    const pid_t child = fork();
    if (child == 0) {
        const Engine::LogListener quiet([](Engine::LogLevel, const std::string&) {});
        try {
            // _exit runs no destructors and does not flush the output buffers copied from the
            // parent, which would print their text twice.
            _exit(action());
        } catch (const std::exception& error) {
            // Unwinding would wait for threads that the child does not have.
            std::fprintf(stderr, "%s\n", error.what());
            _exit(Failed);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which inChild() reports as
    // Failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Ending inChild(int n, Fault fault, const std::function<void()>& action, const std::function<void()>& setUp)
{
    const int status = forked([&] {
        if (setUp)
            setUp();
        int count = 0;
        const Engine::Disk::Interceptor interceptor([&](Engine::Disk::Operation, const fs::path&) {
            // The count is at least 1 here, so an n of 0 never matches. With 3, operations 1, 2, 4
            // and later go ahead.
            if (++count != n)
                return 0;
            if (fault == Fault::Stop)
                _exit(Stopped);
            return ENOSPC;
        });
        action();
        // Reached only if the process was not stopped. With FullDisk and n = 3, an action of two
        // operations gives Completed, and one that makes a third and still returns gives Failed.
        return n > 0 && count >= n ? Failed : Completed;
    });
    // The endings start at 10, so a child that exits with 0 or 1 by another way counts as Failed.
    return status == Stopped || status == Completed ? static_cast<Ending>(status) : Failed;
}

int operationsOf(const std::function<void()>& action, const std::function<void()>& setUp)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    forked([&] {
        if (setUp)
            setUp();
        // The inner braces remove the interceptor before the total is written to the pipe.
        int count = 0;
        {
            const Engine::Disk::Interceptor counter([&](Engine::Disk::Operation, const fs::path&) {
                ++count;
                return 0;
            });
            action();
        }
        return write(channel[1], &count, sizeof count) == sizeof count ? 0 : 1;
    });
    // With the parent's writing end closed, a child that wrote nothing makes the read return at
    // once, and the result is -1; otherwise it would wait forever.
    close(channel[1]);
    int count = -1;
    if (read(channel[0], &count, sizeof count) != sizeof count)
        count = -1;
    close(channel[0]);
    return count;
}

} // namespace Stops
