// Plays the game at random from each step of the playthrough, and checks that whatever it did leaves the game sound:
// no crash or leak (under the sanitizers), input free again in time, and the game still playable to its end. Every
// run writes what it did as a stage script; a failing run keeps it, so that the stage replays the failure exactly.

#include "Tools/Monkey/Monkey.h"

#include <fstream>
#include <iostream>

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
    fs::path script = fs::path(SOURCE_FOLDER) / "Tests/Scripts/Playthrough.stage";
    fs::path out = fs::temp_directory_path();
    /// Keeps the scripts of runs that pass too.
    bool keep = false;
};

using Step = std::vector<std::string>;

/// The playthrough cut into its steps: each begins with a comment after a blank line. Without one, the starts are a
/// first launch, a new game and the second round.
std::vector<Step> stepsOf(const fs::path& file)
{
    std::ifstream script(file);
    if (!script)
        return {{"room"}, {"complete 2001 2002", "room"}};
    std::vector<Step> steps;
    bool blank = true;
    for (std::string line; std::getline(script, line); blank = line.empty()) {
        if (steps.empty() || (blank && line.starts_with('#')))
            steps.emplace_back();
        steps.back().push_back(line);
    }
    return steps;
}

/// One run: the steps before `from`, then random play, then the checks. Gives back the failure, or nothing.
std::optional<std::string> play(const Options& options, unsigned seed, const std::vector<Step>& steps, int from,
                                const fs::path& recordFile, long& touches)
{
    std::ofstream record(recordFile);
    record << "# lumbervale-monkey --seed " << seed << " --touches " << options.touches << " --from " << from
           << "\n# Replay with: lumbervale-stage --seed " << seed << " --lang " << Engine::codeOf(options.language)
           << " " << recordFile.filename().string() << std::endl;
    Stage stage({.language = options.language, .seed = seed});
    Monkey monkey(stage, seed, record);
    try {
        for (int step = 0; step < from; ++step) {
            for (const auto& line : steps[step])
                monkey.run(line);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("the playthrough fails before step " + std::to_string(from) + ": " + error.what());
    }
    const auto errors = stage.errors().size();
    try {
        record << "# Random play" << std::endl;
        monkey.play(options.touches);
        touches += monkey.touches();
        record << "# Checks" << std::endl;
        monkey.run("settle");
        if (stage.errors().size() > errors)
            return "the game logged an error: " + stage.errors()[errors];
    } catch (const MonkeyFailure& failure) {
        touches += monkey.touches();
        return failure.what();
    } catch (const StageError& error) {
        touches += monkey.touches();
        return error.what();
    }
    return std::nullopt;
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
        const auto steps = stepsOf(options.script);
        long touches = 0;
        int failures = 0;
        for (unsigned seed = options.seed; seed < options.seed + options.runs; ++seed) {
            const int from = options.from.value_or(std::minstd_rand(seed)() % (steps.size() + 1));
            if (from < 0 || from > static_cast<int>(steps.size()))
                throw std::invalid_argument("the playthrough has " + std::to_string(steps.size()) + " steps");
            const fs::path recordFile = options.out / ("monkey-" + std::to_string(seed) + ".stage");
            std::cout << "seed " << seed << " from step " << from << ": " << std::flush;
            if (const auto failure = play(options, seed, steps, from, recordFile, touches)) {
                ++failures;
                std::cout << *failure << "; replay: " << recordFile.string() << std::endl;
            } else {
                if (!options.keep)
                    fs::remove(recordFile);
                std::cout << "fine" << std::endl;
            }
        }
        std::cout << touches << " touches in " << options.runs << " runs: " << options.runs - failures << " passed, "
                  << failures << " failed" << std::endl;
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "lumbervale-monkey: " << error.what() << '\n';
        return 2;
    }
}
