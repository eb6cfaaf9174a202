// The settings file may hold anything. An unreadable one reads as empty, and the next change replaces it whole.

#include "Engine/Storage/KeyValueStore.h"
#include "Tools/Fuzz/Folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path file = fuzzFolder() / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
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
    return 0;
}
