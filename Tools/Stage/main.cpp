/*
 * Runs one script against a fresh stage, with options from the command line. The script comes from
 * the named file, or from standard input if none is named, and its output goes to standard output.
 * An exception ends the run with its message on standard error and exit code 1.
 */
#include "Tools/Stage/Script.h"

#include <fstream>
#include <iostream>

namespace {

constexpr auto USAGE = "usage: lumbervale-stage [--lang en|ja|ko] [--data DIR] [--seed N] [--window] [SCRIPT]";

void run(const std::vector<std::string>& arguments)
{
    StageOptions options;
    std::string scriptFile;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // An option that takes a value matches only if another argument follows, so a trailing
        // "--seed" ends in the usage error.
        const auto isOption = [&](const char* name) { return *argument == name && argument + 1 != arguments.end(); };
        // The code must survive the trip to a language and back unchanged, or it is refused.
        if (isOption("--lang") && argument[1] == Engine::codeOf(Engine::languageOf(argument[1])))
            options.language = Engine::languageOf(*++argument);
        else if (isOption("--data"))
            options.data = *++argument;
        else if (isOption("--seed") && std::istringstream(argument[1]) >> options.seed)
            ++argument;
        else if (*argument == "--window")
            options.window = true;
        else if (!argument->starts_with('-') && scriptFile.empty())
            scriptFile = *argument;
        else
            throw StageError(USAGE);
    }
    std::ifstream file(scriptFile);
    if (!scriptFile.empty() && !file)
        throw StageError("cannot read " + scriptFile);

    Stage stage(options);
    runScript(stage, scriptFile.empty() ? std::cin : file, std::cout);
    // Catches what was reported after the last frame's check.
    stage.checkResources();
    if (options.window)
        stage.play();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
