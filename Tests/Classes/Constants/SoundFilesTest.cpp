#include "Engine/Storage/Disk.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Tape.h"

#include <regex>

namespace {

namespace fs = std::filesystem;
using Engine::SoundStream;
using testing::Gt;

/// Each sound's file, as the table of sound files gives it.
std::map<std::string, std::string> soundFiles()
{
    static const std::regex ENTRY(R"re(static constexpr (?:char|auto) (\w+)(?:\[\])? = "([^"]+)";)re");
    std::map<std::string, std::string> files;
    const auto table = Engine::Disk::read(sourcePath("Classes/Constants/SoundFiles.h")).value_or("");
    for (std::sregex_iterator entry(table.begin(), table.end(), ENTRY), end; entry != end; ++entry)
        files[entry->str(1)] = entry->str(2);
    return files;
}

/// The sounds that the game's code names anywhere but in the table itself. Naming a track among those that loop is
/// no reason to ship it.
std::set<std::string> namedSounds()
{
    static const std::regex NAME(R"(\b(?:Sound|SoundManager::fileName)::([A-Z0-9_]+)\b)");
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(sourcePath("Classes"))) {
        if (file.path().filename() == "SoundFiles.h" || !file.is_regular_file())
            continue;
        std::istringstream code(Engine::Disk::read(file.path()).value_or(""));
        for (std::string line; std::getline(code, line);) {
            if (line.find("LOOPING_TRACKS{") != std::string::npos)
                continue;
            for (std::sregex_iterator name(line.begin(), line.end(), NAME), end; name != end; ++name)
                names.insert(name->str(1));
        }
    }
    return names;
}

using SoundFilesTest = GameTest;

TEST_F(SoundFilesTest, EverySoundThatTheCodeNamesIsShippedAndDecodes)
{
    const auto files = soundFiles();
    const auto names = namedSounds();
    ASSERT_THAT(files.size(), Gt(150u));
    ASSERT_THAT(names, Contains("BGM_GAME"));

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(files.contains(name));
        const auto& file = files.at(name);
        // Found along the game's search paths, and decoded as the game plays it.
        const auto path = Director::get().files().find(file);
        ASSERT_TRUE(path) << file << " is not shipped";
        EXPECT_THAT(SoundStream::decode(*path).size(), Gt(std::size_t(Tape::SECOND / 20)));
    }
    EXPECT_NO_THROW(stage.checkResources());
}

} // namespace
