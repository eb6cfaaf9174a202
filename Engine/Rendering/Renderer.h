#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Viewport.h"

#include <memory>
#include <unordered_map>

namespace Engine {

class DecodingThreads;

/// Draws lists with OpenGL ES 2. Its context must be current for the whole of its life.
class Renderer {
public:
    /// Textures that no node uses stay loaded up to this many bytes, the most recently drawn first...
    static constexpr std::size_t SPARE_BUDGET = 32 << 20;
    /// ...and only while they and the textures in use, a new one included, stay within this many.
    static constexpr std::size_t LOADED_BUDGET = 64 << 20;

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void draw(const DrawList& list, const Viewport& viewport);
    /// The design area of the frame just drawn.
    Image readPixels(const Viewport& viewport) const;
    std::size_t loadedBytes() const;
    /// Forgets the pixels of every picture that came from a file, so that each is decoded afresh when next drawn.
    void dropPicturesFromFiles();

private:
    /// Threads that decode a frame's new pictures, this one among them: a phone has a few cores to spare for this.
    static constexpr std::size_t DECODING_THREADS = 4;

    struct Loaded {
        unsigned handle = 0;
        std::size_t bytes = 0;
        bool opaque = false;
        long lastFrame = 0;
    };

    static Loaded upload(const Image& image);
    static Loaded upload(int width, int height, const std::uint8_t* pixels, bool opaque);
    Loaded render(const Texture& texture);
    const Loaded& load(const std::shared_ptr<Texture>& texture);
    /// Decodes the pictures from files that the list shows for the first time, several at once, and returns them.
    std::vector<std::shared_ptr<Texture>> decodeNewPictures(const DrawList& list);
    /// Loads the pictures of the list's batches and gives each batch its own; null for a batch that paints only
    /// where an opaque rectangle drawn after it paints over it, whose picture is then not even loaded.
    std::vector<const Loaded*> loadShown(const DrawList& list);
    /// Keeps what the budgets allow of the textures that no node uses, with room for one of `coming` bytes.
    void dropSpareTextures(std::size_t coming = 0);

    unsigned _program = 0;
    unsigned _buffer = 0;
    Loaded _white;
    std::unordered_map<std::shared_ptr<Texture>, Loaded> _loaded;
    /// Made when first needed.
    std::unique_ptr<DecodingThreads> _decoding;
    long _frame = 0;
};

} // namespace Engine
