/*
 * Draws a DrawList with OpenGL ES, keeping a GPU texture for each Texture it has loaded. draw
 * works in a fixed order: it frees spare textures, decodes new file pictures on several threads,
 * loads what shows on the calling thread, then sets the viewport, fills the vertex buffer and
 * draws the batches. Loading comes first because render borrows the same program, buffer and
 * viewport to draw a picture into a texture. The two searches for pictures walk the batches
 * backwards and skip those hidden under opaque rectangles.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Texture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace Engine {
namespace {

// Design points from 0 to designSize map to -1 to 1: with a width of 400, x = 100 becomes 100 /
// 400 * 2 - 1 = -0.5.
constexpr auto VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 designSize;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = uv;
    v_color = color;
})";

// Picture and vertex colour are both premultiplied, so their product is too. Flat colours go
// through the same shader with the white texture, which leaves them unchanged.
constexpr auto FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(picture, v_uv) * v_color;
})";

// Deleting the shader only marks it; it lives on while the program has it attached. A compile
// error is not checked here, but makes the link fail, which the constructor logs.
void attachShader(GLuint program, GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The pointer refers to the buffer bound at the time of the call, so the vertex buffer must be
// bound first. GL_TRUE scales colour bytes from 0 to 255 down to 0 to 1 and does nothing to
// floats.
void describeAttribute(GLuint program, const char* name, GLint size, GLenum type, std::size_t offset)
{
    const GLint location = glGetAttribLocation(program, name);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_TRUE, sizeof(DrawList::Vertex), reinterpret_cast<void*>(offset));
}

/// An upright box, by its edges rather than its size, so that boxes with equal edges compare exactly.
struct Box {
    // Reversed infinities let the first vertex set all four edges. Without vertices they stay
    // reversed, and every box contains such an empty one.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;

    static Box around(std::span<const DrawList::Vertex> vertices)
    {
        Box box;
        for (const auto& vertex : vertices) {
            box.left = std::min(box.left, vertex.position.x);
            box.bottom = std::min(box.bottom, vertex.position.y);
            box.right = std::max(box.right, vertex.position.x);
            box.top = std::max(box.top, vertex.position.y);
        }
        return box;
    }

    bool contains(const Box& other) const
    {
        return left <= other.left && bottom <= other.bottom && right >= other.right && top >= other.top;
    }
};

/// The box that two triangles fill whole, if they are the two halves of an upright rectangle.
std::optional<Box> filledBox(std::span<const DrawList::Vertex> twoTriangles)
{
    const Box box = Box::around(twoTriangles);
    // A box without area is refused, since its left and right or bottom and top would coincide and
    // the corner numbers below would be ambiguous.
    if (!(box.left < box.right && box.bottom < box.top))
        return std::nullopt;
    // Each triangle takes three corners of the box; the halves fill it when the corners that they leave out are
    // opposite ones.
    int leftOut[2];
    for (int triangle = 0; triangle < 2; ++triangle) {
        int corners = 0;
        for (const auto& vertex : twoTriangles.subspan(3 * triangle, 3)) {
            const Point at = vertex.position;
            if ((at.x != box.left && at.x != box.right) || (at.y != box.bottom && at.y != box.top))
                return std::nullopt;
            // Bit 0 of a corner's number means right and bit 1 means top, so bottom left is 0 and
            // top right is 3. Each corner met sets the bit of its number.
            corners |= 1 << ((at.x == box.right) + 2 * (at.y == box.top));
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3)
            return std::nullopt;
        leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~corners));
    }
    // Opposite corners have numbers that differ in both bits. An untransformed addPicture
    // rectangle leaves out 2 and then 1, and 2 ^ 1 = 3; two copies of the same half give 0 and are
    // refused.
    return (leftOut[0] ^ leftOut[1]) == 3 ? std::optional(box) : std::nullopt;
}

/// How many pixels a drawn picture has along a side of that many points.
int pixelsOf(float points)
{
    return static_cast<int>(std::ceil(points * Texture::DENSITY));
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void applyStencil(const DrawList::Batch& batch)
{
    using enum DrawList::Effect;
    const bool paints = batch.effect == Paint;
    // Painting at 0 is unclipped and needs no test. A batch that moves the stencil is tested even
    // at 0: once a pixel is raised it no longer equals the reference, so overlapping triangles
    // move it just once.
    setEnabled(GL_STENCIL_TEST, !paints || batch.stencil != 0);
    glColorMask(paints, paints, paints, paints);
    glStencilFunc(GL_EQUAL, batch.stencil, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : batch.effect == RaiseStencil ? GL_INCR : GL_DECR);
}

} // namespace

/// Threads that wait, for as long as the renderer lives, to take a share of the decoding of a frame's new pictures.
class DecodingThreads {
public:
    explicit DecodingThreads(std::size_t helpers)
    {
        for (std::size_t share = 1; share <= helpers; ++share)
            _threads.emplace_back([this, share](std::stop_token stop) { serve(stop, share); });
    }

    std::size_t shares() const { return _threads.size() + 1; }

    /// Calls `work` with each share's number, 0 on this thread, and returns once every share is done.
    void run(const std::function<void(std::size_t share)>& work)
    {
        std::unique_lock lock(_mutex);
        // The pointer may refer to the caller's function because run does not return before every
        // helper has finished with it. For the same reason run must not be entered by two threads
        // at once.
        _work = &work;
        ++_round;
        _busy = _threads.size();
        _changed.notify_all();
        lock.unlock();
        work(0);
        lock.lock();
        _changed.wait(lock, [this] { return _busy == 0; });
        _work = nullptr;
    }

private:
    void serve(std::stop_token stop, std::size_t share)
    {
        std::unique_lock lock(_mutex);
        // Each helper remembers the last round it served, so a wake-up without a new round sends
        // it back to waiting. It cannot miss a round, even if it starts late, because run waits
        // for all helpers before another can begin. A stop request with no round pending makes the
        // wait return false and ends the loop.
        for (long done = 0; _changed.wait(lock, stop, [&] { return _round != done; }); done = _round) {
            const auto* work = _work;
            lock.unlock();
            (*work)(share);
            lock.lock();
            if (--_busy == 0)
                _changed.notify_all();
        }
        lock.unlock();
        Image::endThread();
    }

    std::mutex _mutex;
    // The plain condition_variable has no wait that takes a stop token. Helpers wait on this for a
    // new round, and run waits on it for the last helper.
    std::condition_variable_any _changed;
    const std::function<void(std::size_t)>* _work = nullptr;
    long _round = 0;
    std::size_t _busy = 0;
    /// Last, so that they stop before what they use goes.
    std::vector<std::jthread> _threads;
};

Renderer::Renderer()
    : _program(glCreateProgram())
    , _white(upload({1, 1, {255, 255, 255, 255}, true}))
{
    attachShader(_program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(_program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked)
        logError("the graphics driver does not take the game's shaders");
    glUseProgram(_program);

    // The buffer stays bound from here on: draw and render replace its contents, while the
    // attribute layout set below keeps applying.
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    describeAttribute(_program, "position", 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    describeAttribute(_program, "uv", 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    describeAttribute(_program, "color", 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    // The result is source + destination * (1 - source alpha), which suits premultiplied colours.
    // A source of alpha 0 is simply added to what is there, which makes Blend::Add work without a
    // change of state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    for (const auto& [texture, loaded] : _loaded)
        glDeleteTextures(1, &loaded.handle);
    glDeleteTextures(1, &_white.handle);
    glDeleteBuffers(1, &_buffer);
    glDeleteProgram(_program);
}

Renderer::Loaded Renderer::upload(const Image& image)
{
    return upload(image.width, image.height, image.pixels.data(), image.opaque);
}

// Null pixels reserve storage without filling it, as render needs. OpenGL ES 2 samples sizes that
// are not powers of two only with clamped edges and without mipmaps, so both settings matter for
// pictures of arbitrary size.
Renderer::Loaded Renderer::upload(int width, int height, const std::uint8_t* pixels, bool opaque)
{
    Loaded loaded{0, std::size_t{4} * width * height, opaque};
    glGenTextures(1, &loaded.handle);
    glBindTexture(GL_TEXTURE_2D, loaded.handle);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return loaded;
}

const Renderer::Loaded& Renderer::load(const std::shared_ptr<Texture>& texture)
{
    if (!texture)
        return _white;
    // The entry exists before dropSpareTextures runs, but survives it: the caller's pointer and
    // the map's key make two owners. Its bytes are still 0 then, so the new texture is counted
    // once, through the argument.
    auto [entry, isNew] = _loaded.try_emplace(texture);
    // Unused textures make room before the driver takes its copy of a new one, so that they add nothing to the peak.
    if (isNew && texture->drawing()) {
        dropSpareTextures(std::size_t{4} * pixelsOf(texture->size().width) * pixelsOf(texture->size().height));
        entry->second = render(*texture);
    } else if (isNew) {
        auto image = texture->takeImage();
        if (!image)
            reportResourceError(texture->name(), "cannot be decoded");
        dropSpareTextures(image ? std::size_t{4} * image->width * image->height : 0);
        // A picture that fails becomes one transparent pixel. As the entry stays in the map, the
        // failure is not reported and retried on each frame.
        entry->second = upload(image ? std::move(*image) : Image{1, 1, {0, 0, 0, 0}});
    }
    entry->second.lastFrame = _frame;
    return entry->second;
}

Renderer::Loaded Renderer::render(const Texture& texture)
{
    const DrawList& drawing = *texture.drawing();
    const int width = pixelsOf(texture.size().width), height = pixelsOf(texture.size().height);
    // Its pixels are left to the framebuffer.
    const Loaded loaded = upload(width, height, nullptr, false);

    // The framebuffer in use need not be number 0, so the current one is remembered and bound
    // again at the end.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, loaded.handle, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, width, height);
        glUniform2f(glGetUniformLocation(_program, "designSize"), texture.size().width, texture.size().height);
        // The picture starts out transparent. The opaque black set in the constructor is then
        // restored, because draw clears with it.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 1);
        glBufferData(GL_ARRAY_BUFFER, drawing.vertices().size() * sizeof(DrawList::Vertex), drawing.vertices().data(),
                     GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        for (const auto& batch : drawing.batches()) {
            glBindTexture(GL_TEXTURE_2D, load(batch.texture).handle);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
    } else {
        logError("cannot draw %s: the graphics driver has no framebuffer for it", texture.name().c_str());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDeleteFramebuffers(1, &framebuffer);
    return loaded;
}

namespace {

/// Walks the batches from the last, and gives `show` each that paints somewhere that no opaque rectangle drawn after it
/// paints over. `show` says whether the batch's picture is opaque; one not known yet covers nothing.
void forEachShownBatch(const DrawList& list, const std::function<bool(std::size_t index)>& show)
{
    // So many covers are plenty: a frame's pictures lie over one another only a few deep.
    constexpr std::size_t MOST_COVERS = 64;
    const auto& batches = list.batches();
    // Where an opaque picture drawn later paints every pixel.
    std::vector<Box> covers;
    for (std::size_t index = batches.size(); index-- > 0;) {
        const auto& batch = batches[index];
        const auto vertices = std::span(list.vertices()).subspan(batch.first, batch.count);
        const bool paints = batch.effect == DrawList::Effect::Paint;
        if (paints && !covers.empty()) {
            const Box box = Box::around(vertices);
            // One cover must contain the whole box. A batch hidden only by several covers together
            // still counts as shown, which costs some drawing but never loses a pixel.
            if (std::ranges::any_of(covers, [&](const Box& cover) { return cover.contains(box); }))
                continue;
        }
        const bool opaque = show(index);
        // Only an unclipped, fully opaque batch can cover others: at another stencil value it
        // might leave pixels within its rectangle unpainted.
        if (!paints || batch.stencil != 0 || batch.translucent || !opaque)
            continue;
        // The vertices are tried in sixes, as addPicture pushes them. Polygons in the same batch
        // can shift that rhythm, but filledBox checks the geometry itself, so this only misses
        // covers.
        for (std::size_t first = 0; first + 6 <= vertices.size() && covers.size() < MOST_COVERS; first += 6) {
            if (const auto cover = filledBox(vertices.subspan(first, 6)))
                covers.push_back(*cover);
        }
    }
}

} // namespace

std::vector<std::shared_ptr<Texture>> Renderer::decodeNewPictures(const DrawList& list)
{
    std::vector<std::shared_ptr<Texture>> pictures;
    forEachShownBatch(list, [&](std::size_t index) {
        const auto& texture = list.batches()[index].texture;
        if (!texture)
            return _white.opaque;
        if (const auto loaded = _loaded.find(texture); loaded != _loaded.end())
            return loaded->second.opaque;
        if (texture->isFromFile() && std::ranges::find(pictures, texture) == pictures.end())
            pictures.push_back(texture);
        // Whether a new picture is opaque is unknown before decoding, so it hides nothing yet.
        // This pass may therefore collect a picture that loadShown later finds hidden; draw
        // releases its pixels.
        return false;
    });
    // A single picture gains nothing from the helpers; load decodes it on this thread.
    if (pictures.size() < 2)
        return {};
    if (!_decoding)
        _decoding = std::make_unique<DecodingThreads>(DECODING_THREADS - 1);
    // The pictures are shared out in turn.
    _decoding->run([&pictures, shares = _decoding->shares()](std::size_t share) {
        // With 4 shares and 6 pictures, share 0 takes pictures 0 and 4, share 1 takes 1 and 5, and
        // shares 2 and 3 take one each.
        for (std::size_t index = share; index < pictures.size(); index += shares)
            pictures[index]->prepare();
    });
    return pictures;
}

// The pointers stay valid while later pictures load: an unordered_map does not move its elements
// when it grows, and dropSpareTextures keeps textures that the list still owns.
std::vector<const Renderer::Loaded*> Renderer::loadShown(const DrawList& list)
{
    std::vector<const Loaded*> shown(list.batches().size());
    forEachShownBatch(list, [&](std::size_t index) {
        const Loaded& loaded = load(list.batches()[index].texture);
        shown[index] = &loaded;
        return loaded.opaque;
    });
    return shown;
}

void Renderer::draw(const DrawList& list, const Viewport& viewport)
{
    ++_frame;
    dropSpareTextures();
    // Drawn pictures use the vertex buffer and a framebuffer of their own, so every picture is made before the frame
    // starts. A picture decoded but hidden under others lets its pixels go until it shows.
    const auto decoded = decodeNewPictures(list);
    const auto shown = loadShown(list);
    for (const auto& picture : decoded) {
        if (!_loaded.contains(picture))
            picture->takeImage();
    }
    // Viewport and designSize are set only now because render may have changed both for a picture
    // of its own.
    const Rect area = viewport.area();
    glViewport(area.x, area.y, area.width, area.height);
    glUniform2f(glGetUniformLocation(_program, "designSize"), viewport.design.width, viewport.design.height);
    const bool clips =
        std::ranges::any_of(list.batches(), [](const auto& b) { return b.effect != DrawList::Effect::Paint; });
    // glClear ignores the viewport, so the surroundings of the design area turn black as well.
    glClear(GL_COLOR_BUFFER_BIT | (clips ? GL_STENCIL_BUFFER_BIT : 0));
    glBufferData(GL_ARRAY_BUFFER, list.vertices().size() * sizeof(DrawList::Vertex), list.vertices().data(),
                 GL_STREAM_DRAW);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (!shown[index])
            continue;
        const auto& batch = list.batches()[index];
        glBindTexture(GL_TEXTURE_2D, shown[index]->handle);
        // With alpha 1 throughout, blending would give the source colour anyway, so it is switched
        // off.
        setEnabled(GL_BLEND, batch.translucent || !shown[index]->opaque);
        applyStencil(batch);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // A list that ends with a clip leaves colour writing masked off, and glClear obeys that mask.
    // A default batch paints at stencil 0, which opens the mask and ends the stencil test before
    // the next frame or render.
    applyStencil({});
}

void Renderer::dropSpareTextures(std::size_t coming)
{
    // A video's past frames, a text's earlier wording and an outdated cached drawing never come back, so only
    // what the cache can hand out again is kept.
    std::vector<decltype(_loaded)::iterator> spares;
    std::size_t inUse = coming;
    for (auto entry = _loaded.begin(); entry != _loaded.end();) {
        // More than one owner means that something besides this map still holds the texture.
        if (entry->first.use_count() > 1) {
            inUse += entry->second.bytes;
            ++entry;
        } else if (entry->first->isFromFile()) {
            spares.push_back(entry++);
        } else {
            glDeleteTextures(1, &entry->second.handle);
            entry = _loaded.erase(entry);
        }
    }
    std::ranges::sort(spares, std::greater{}, [](auto entry) { return entry->second.lastFrame; });
    std::size_t kept = 0;
    for (const auto entry : spares) {
        // Sizes add up from the most recently drawn on, dropped ones included, so once a budget is
        // passed all older spares go too. With 40 MiB in use and spares of 20, 10 and 1, the first
        // fits at 60 of 64; the second reaches 70 and goes, and so does the third at 71.
        if ((kept += entry->second.bytes) <= SPARE_BUDGET && inUse + kept <= LOADED_BUDGET)
            continue;
        glDeleteTextures(1, &entry->second.handle);
        _loaded.erase(entry);
    }
}

// Textures in use are dropped as well; load then finds them missing and asks their source again.
void Renderer::dropPicturesFromFiles()
{
    std::erase_if(_loaded, [](const auto& entry) {
        if (entry.first->isFromFile())
            glDeleteTextures(1, &entry.second.handle);
        return entry.first->isFromFile();
    });
}

Image Renderer::readPixels(const Viewport& viewport) const
{
    const Rect area = viewport.area();
    Image image{static_cast<int>(area.width), static_cast<int>(area.height), {}, true};
    const std::size_t pitch = std::size_t{4} * image.width;
    std::vector<std::uint8_t> bottomUp(pitch * image.height);
    glReadPixels(area.x, area.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL returns the bottom row first, so the rows are copied from the last to the first.
    for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= pitch)
        image.pixels.insert(image.pixels.end(), row - pitch, row);
    // Blending can leave other alpha values in the framebuffer, while the image is declared
    // opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4)
        image.pixels[alpha] = 255;
    return image;
}

std::size_t Renderer::loadedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, loaded] : _loaded)
        bytes += loaded.bytes;
    return bytes;
}

} // namespace Engine
