// The settings file may hold anything. An unreadable one reads as empty and is set aside whole, and the next change
// writes a new one.

#include "Engine/Storage/Disk.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tools/Fuzz/Folder.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path file = fuzzFolder() / "settings.json";
    static const fs::path setAside = fuzzFolder() / "settings.json.damaged";
    const std::string input(reinterpret_cast<const char*>(data), size);
    fs::remove_all(fuzzFolder());
    fs::create_directories(fuzzFolder());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
    int touches = 0;
    {
        Engine::KeyValueStore store(file);
        touches = store.getInt("touch") + 1;
        const bool sound = store.getBool("se");
        store.setAll({{"touch", touches}, {"se", !sound}});
    }
    if (Engine::KeyValueStore(file).getInt("touch") != touches) {
        std::fprintf(stderr, "a change to the settings was not kept\n");
        std::abort();
    }
    // Whatever could not be read as settings is kept whole.
    const bool readable = nlohmann::json::parse(input, nullptr, false).is_object();
    if (const auto kept = Engine::Disk::read(setAside); kept ? readable || *kept != input : !readable) {
        std::fprintf(stderr, "the settings that were there are lost\n");
        std::abort();
    }
    return 0;
}
