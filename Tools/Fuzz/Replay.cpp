// Without libFuzzer, a target replays the inputs that it is given, files or folders of files, as a test.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    int count = 0;
    const auto replay = [&](const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(stream), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++count;
    };
    for (int argument = 1; argument < argc; ++argument) {
        if (fs::is_directory(argv[argument])) {
            for (const auto& entry : fs::directory_iterator(argv[argument]))
                replay(entry.path());
        } else {
            replay(argv[argument]);
        }
    }
    std::cout << count << " passed, 0 failed\n";
    return count > 0 ? 0 : 1;
}
