#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// Pixels, top row first, as red, green, blue and alpha bytes with the alpha multiplied in.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    /// No pixel lets anything through.
    bool opaque = false;

    /// Reads a PNG or a JPEG file. Safe on any thread.
    static std::optional<Image> decode(const std::filesystem::path& file);
    /// Frees what decoding keeps for the calling thread, such as the text of its last error. A thread other than the
    /// main one calls this before it ends.
    static void endThread();
    /// The width and height, from the header alone.
    static std::optional<std::pair<int, int>> measure(const std::filesystem::path& file);
    bool writePng(const std::filesystem::path& file) const;
};

} // namespace Engine
