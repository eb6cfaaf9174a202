#pragma once

#include <filesystem>

struct SDL_Window;

namespace Bench {

/// The least that any game in this window costs: a bare GL loop that draws one full-screen picture and forty
/// 96-point sprites, with none of the engine in between.
class Floor {
public:
    static constexpr int SPRITES = 40;

    /// Opens the window and uploads the two pictures, decoded from these files.
    Floor(const std::filesystem::path& backdrop, const std::filesystem::path& sprite);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Draws one frame and waits until the GPU has finished it.
    void frame();

private:
    unsigned upload(const std::filesystem::path& file);
    void drawQuad(unsigned texture, float x, float y, float width, float height);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    unsigned _program = 0;
    unsigned _backdrop = 0;
    unsigned _sprite = 0;
    int _frame = 0;
};

} // namespace Bench
