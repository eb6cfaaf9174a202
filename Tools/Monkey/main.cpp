// Plays the game at random from each step of the playthrough, and checks that whatever it did leaves the game sound:
// no crash or leak (under the sanitizers), input free again in time, and the game still playable to its end. Every
// run writes what it did as a stage script; a failing run keeps it, so that the stage replays the failure exactly.

#include "Classes/Manager/ItemManager.h"
#include "Engine/Storage/Files.h"
#include "Tools/Monkey/Monkey.h"
#include "Tools/Monkey/Playthrough.h"

#include <array>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr auto USAGE = "usage: lumbervale-monkey [--seed N] [--runs N] [--touches N] [--from STEP] [--lang en|ja|ko] "
                       "[--script PLAYTHROUGH] [--out DIR] [--keep]";

struct Options {
    unsigned seed = 1;
    int runs = 1;
    long touches = 1000;
    std::optional<int> from;
    Engine::Language language = Engine::Language::English;
    fs::path script = Engine::executableFolder() / SOURCE_FOLDER / "Tests/Scripts/Playthrough.stage";
    fs::path out = fs::temp_directory_path();
    /// Keeps the scripts of runs that pass too.
    bool keep = false;
};

/// Starts the game again on the folder that the run has left, and plays the rest of the playthrough from where the
/// saved game stands, passing over what is done already; the game must come to the playthrough's end.
int finish(Monkey& monkey, const Playthrough& playthrough, std::ostream& record)
{
    record << "# The way back to the room" << std::endl;
    monkey.goBackToTheRoom();
    monkey.run("restart");
    const Progress saved = Progress::now();
    const int from = playthrough.resumption(saved);
    record << "# The saved game goes on from step " << from << " of the playthrough";
    if (from + 1 < static_cast<int>(playthrough.steps().size()))
        record << "; for the next it lacks " << saved.lacks(playthrough.milestone(from + 1));
    record << std::endl;
    if (from > 0)
        monkey.replay({"wait 3.5", "settle", "tap fade", "wait 4.5", "settle"}, true);
    for (int step = from; step < static_cast<int>(playthrough.steps().size()); ++step) {
        // What the step brings; a step that the player has done already, out of turn, is passed over whole.
        const Progress brought = playthrough.milestone(step + 1).minus(playthrough.milestone(step));
        if (brought.size() > 0 && Progress::now().includes(brought)) {
            record << "# passed over: step " << step << ", done already" << std::endl;
            continue;
        }
        if (const ItemType item = playthrough.inHand(step);
            item != ITEM_NONE && item != ItemManager::getInstance()->getCurrentItemType())
            monkey.replay({"slot " + std::to_string(item)}, true);
        monkey.replay(playthrough.steps()[step], true);
        if (const auto missing = Progress::now().lacks(brought); !missing.empty()) {
            for (const auto& condition : brought.complete)
                record << "expect condition " << condition << " true" << std::endl;
            throw MonkeyFailure("step " + std::to_string(step)
                                + " of the playthrough no longer brings what it did: " + missing + " never come");
        }
    }
    record << "# The playthrough's end" << std::endl;
    monkey.run("expect scene " + playthrough.end());
    return from;
}

/// One run: the steps of the playthrough before `from`, then random play, then the checks. Gives back the failure,
/// or what it found.
std::string play(const Options& options, unsigned seed, const Playthrough& playthrough, int from,
                 const fs::path& recordFile, long& touches)
{
    std::ofstream record(recordFile);
    record << "# lumbervale-monkey --seed " << seed << " --touches " << options.touches << " --from " << from
           << "\n# Replay with: lumbervale-stage --seed " << seed << " --lang " << Engine::codeOf(options.language)
           << " " << recordFile.filename().string() << std::endl;
    Stage stage({.language = options.language, .seed = seed});
    Monkey monkey(stage, seed, record);
    try {
        for (int step = 0; step < from; ++step)
            monkey.replay(playthrough.steps()[step]);
    } catch (const std::exception& error) {
        throw std::runtime_error("the playthrough fails before its step " + std::to_string(from) + ": " + error.what());
    }
    const auto errors = stage.errors().size();
    std::string outcome = "fine";
    try {
        record << "# Random play" << std::endl;
        monkey.play(options.touches);
        record << "# Input is free again in time" << std::endl;
        monkey.run("settle");
        if (stage.errors().size() > errors)
            throw MonkeyFailure("the game logged an error: " + stage.errors()[errors]);
        if (playthrough.hasSteps())
            outcome += ", and the saved game went on from step " + std::to_string(finish(monkey, playthrough, record));
    } catch (const MonkeyFailure& error) {
        outcome = std::string("FAILED: ") + error.what();
    } catch (const StageError& error) {
        outcome = std::string("FAILED: ") + error.what();
    }
    touches += monkey.touches();
    return outcome;
}

/// What a crash says before the process ends: where the script of the run lies.
std::array<char, 4096> lastWords{};

void sayLastWords()
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), std::strlen(lastWords.data()));
}

void onFatalSignal(int signal)
{
    sayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// The sanitizers end the process in their own way, so they are asked as well.
void sayLastWordsOnCrash()
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] { sayLastWords(); });
#endif
}

Options parse(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto isOption = [&](const char* name) { return *argument == name && argument + 1 != arguments.end(); };
        const auto number = [&](auto& value) { return bool(std::istringstream(*++argument) >> value); };
        int from = 0;
        if (isOption("--seed")          ? number(options.seed)
                : isOption("--runs")    ? number(options.runs)
                : isOption("--touches") ? number(options.touches)
                : isOption("--from")    ? number(from) && (options.from = from)
                                        : false)
            continue;
        if (isOption("--lang") && argument[1] == Engine::codeOf(Engine::languageOf(argument[1])))
            options.language = Engine::languageOf(*++argument);
        else if (isOption("--script"))
            options.script = *++argument;
        else if (isOption("--out"))
            options.out = *++argument;
        else if (*argument == "--keep")
            options.keep = true;
        else
            throw std::invalid_argument(USAGE);
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = parse({argv + 1, argv + argc});
        sayLastWordsOnCrash();
        Playthrough playthrough(options.script);
        if (playthrough.hasSteps())
            playthrough.measure(options.language);
        const auto steps = static_cast<int>(playthrough.steps().size());
        long touches = 0;
        int failures = 0;
        for (unsigned seed = options.seed; seed < options.seed + options.runs; ++seed) {
            const int from = options.from.value_or(std::minstd_rand(seed)() % (steps + 1));
            if (from < 0 || from > steps)
                throw std::invalid_argument("the playthrough has " + std::to_string(steps) + " steps");
            const fs::path recordFile = options.out / ("monkey-" + std::to_string(seed) + ".stage");
            std::snprintf(lastWords.data(), lastWords.size(), "\nlumbervale-monkey: the script of the run: %s\n",
                          recordFile.c_str());
            std::cout << "seed " << seed << " from step " << from << ": " << std::flush;
            const auto outcome = play(options, seed, playthrough, from, recordFile, touches);
            std::cout << outcome;
            if (outcome.starts_with("FAILED")) {
                ++failures;
                std::cout << "; replay: " << recordFile.string();
            } else if (!options.keep)
                fs::remove(recordFile);
            std::cout << std::endl;
        }
        std::cout << touches << " touches in " << options.runs << " runs: " << options.runs - failures << " passed, "
                  << failures << " failed" << std::endl;
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "lumbervale-monkey: " << error.what() << '\n';
        return 2;
    }
}
