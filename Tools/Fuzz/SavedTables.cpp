// A saved table may hold anything that a stop, a full disk or a curious player left in it. The game must say so,
// or play on, and must never save a damaged table over a good one.

#include "Tools/Fuzz/Folder.h"
#include "Tools/Stage/Stage.h"

#include <array>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace

/// The first byte chooses the table; the rest is its saved copy.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::array TABLES{"Condition.csv", "Item.csv", "Hint.csv", "Sentence.csv"};
    if (size == 0)
        return 0;
    fs::remove_all(fuzzFolder());
    fs::create_directories(fuzzFolder());
    const fs::path table = fuzzFolder() / TABLES[data[0] % TABLES.size()];
    std::ofstream(table, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));

    {
        Stage stage({.data = fuzzFolder()});
        stage.enterRoom();
        try {
            stage.settle();
            for (const auto* spot : {"footer/right", "footer/right", "footer/right", "footer/right"})
                stage.tap(spot);
            stage.wait(2);
        } catch (const StageError&) {
            // A spot that the damaged state hides; what matters is that nothing broke on the way.
        }
    }

    // Whatever was on the disk, the game now leaves tables that it reads back unchanged.
    std::vector<std::string> saved;
    saved.reserve(TABLES.size());
    for (const auto* name : TABLES)
        saved.push_back(read(fuzzFolder() / name));
    {
        Stage stage({.data = fuzzFolder()});
        stage.wait(0.1);
    }
    for (std::size_t index = 0; index < TABLES.size(); ++index) {
        if (!saved[index].empty() && read(fuzzFolder() / TABLES[index]) != saved[index]) {
            std::fprintf(stderr, "%s changed at a launch that did nothing\n", TABLES[index]);
            std::abort();
        }
    }
    return 0;
}
