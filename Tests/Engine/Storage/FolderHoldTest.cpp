#include "Engine/Storage/FolderHold.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Stops.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Stops;
using testing::AllOf, testing::HasSubstr;

/// Another copy of the game on the same folder: the stage program, reading its script from standard input.
class OtherCopy {
public:
    explicit OtherCopy(const fs::path& folder)
    {
        // A socket for its script, so that a copy that has ended makes a write fail rather than stop this process.
        int input[2], errors[2], answers[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 || pipe2(errors, O_CLOEXEC) != 0
            || pipe2(answers, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
        const std::string program = Engine::executableFolder() / "lumbervale-stage";
        std::string option = "--data", data = folder;
        char* arguments[] = {const_cast<char*>(program.c_str()), option.data(), data.data(), nullptr};
        const int failure = posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        for (const int end : {input[0], errors[1], answers[1]})
            close(end);
        _input = input[1];
        _errors = errors[0];
        _answers = fdopen(answers[0], "r");
        if (failure != 0)
            throw std::runtime_error("cannot start " + program);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy()
    {
        if (_process > 0)
            kill();
        fclose(_answers);
        close(_errors);
    }

    /// Once it has answered, it has launched.
    std::string ask(const std::string& line)
    {
        send(line + "\n");
        std::array<char, 4096> answer{};
        return fgets(answer.data(), answer.size(), _answers) ? answer.data() : "";
    }
    void send(std::string_view script)
    {
        while (!script.empty() && _input >= 0) {
            const auto written = ::send(_input, script.data(), script.size(), MSG_NOSIGNAL);
            if (written <= 0)
                break;
            script.remove_prefix(written);
        }
    }
    /// Ends its script and waits for it to end. Its exit status.
    int finish()
    {
        close(std::exchange(_input, -1));
        char buffer[4096];
        for (ssize_t count = 0; (count = read(_errors, buffer, sizeof buffer)) > 0;)
            _said.append(buffer, count);
        return wait();
    }
    void kill()
    {
        ::kill(_process, SIGKILL);
        wait();
    }
    /// What it said on standard error.
    const std::string& said() const { return _said; }

private:
    int wait()
    {
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        if (_input >= 0)
            close(std::exchange(_input, -1));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t _process = 0;
    int _input = -1, _errors = -1;
    FILE* _answers = nullptr;
    std::string _said;
};

class FolderHoldTest : public GameTest {
protected:
    fs::path folder() { return stage.host().options.data; }

    /// Runs a whole script in another copy; its exit status.
    int inOtherCopy(const std::string& script)
    {
        OtherCopy copy(folder());
        copy.send(script);
        const int status = copy.finish();
        _said = copy.said();
        return status;
    }

    std::string _said;
};

} // namespace

TEST_F(FolderHoldTest, ASecondCopyOnTheFolderSaysSoAndLeavesEveryByteUntilTheFirstHasQuit)
{
    stage.enterRoom();
    completed({OPENING_SEEN, DOOR_UNLOCKED});
    holding({ITEM_BANK});
    // Back at the title, with only some of the tables loaded, as a player leaves it.
    stage.restart();
    // Leftovers that any start would change: a draft to remove and settings to set aside.
    writeFile(folder() / "Item.csv.tmp", "a draft that a stop left");
    writeFile(folder() / "settings.json", "{\"bgm\": 10");
    const auto kept = filesIn(folder());

    const auto stepInSecondCopy = "complete " + std::to_string(PHONE_UNLOCKED) + "\n";
    EXPECT_NE(inOtherCopy(stepInSecondCopy), 0);
    EXPECT_THAT(_said, AllOf(HasSubstr(folder().string()), HasSubstr("in use by another copy of the game")));
    EXPECT_EQ(std::ranges::count(_said, '\n'), 1) << _said;
    EXPECT_EQ(filesIn(folder()), kept);

    // Once the first has quit, the folder is free, and what the second copy does is kept.
    stage.quit();
    EXPECT_EQ(inOtherCopy(stepInSecondCopy), 0) << _said;
    stage.restart();
    EXPECT_TRUE(isComplete(PHONE_UNLOCKED));
    EXPECT_TRUE(isComplete(DOOR_UNLOCKED));
    EXPECT_TRUE(isGot(ITEM_BANK));
}

TEST_F(FolderHoldTest, TheHoldEndsWithItsProcessEvenWhenItIsKilled)
{
    stage.quit();
    {
        OtherCopy holder(folder());
        EXPECT_THAT(holder.ask("state"), HasSubstr("TitleScene"));
        EXPECT_THROW(stage.restart(), Engine::FolderInUse);
        holder.kill();
    }
    stage.restart();
    EXPECT_EQ(stage.scene(), "TitleScene");
}
