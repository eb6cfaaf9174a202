#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

/// What a stopped process leaves on the disk: runs in a child process that stops, or meets a full disk, at a chosen
/// file operation, and the folders that they leave.
namespace Stops {

/// Every file in the folder, by name.
using Files = std::map<std::string, std::string>;
Files filesIn(const std::filesystem::path& folder);
void writeFile(const std::filesystem::path& path, std::string_view text);
/// Puts back exactly these files, and nothing else.
void restore(const std::filesystem::path& folder, const Files& files);

/// How a child process ended.
enum Ending { Completed = 10, Stopped, Failed };
enum class Fault { Stop, FullDisk };

/// Each of these runs in a child process, forked from this one, of which only the calling thread goes on: a game that
/// this process runs may go on in the child only while it needs none of its other threads.

/// Runs the action in a child process in which the n-th file operation (from 1) stops the process, or fails as on a
/// full disk while the others go ahead; 0 for none. Completed: the action ended before its n-th operation. The set-up
/// runs first, and its operations are not counted.
Ending inChild(int n, Fault fault, const std::function<void()>& action, const std::function<void()>& setUp = {});
/// The number of file operations that the action makes after the set-up, counted in a child process.
int operationsOf(const std::function<void()>& action, const std::function<void()>& setUp = {});

} // namespace Stops
