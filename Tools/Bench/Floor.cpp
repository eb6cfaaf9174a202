/*
 * Opens an offscreen window with an OpenGL ES 2 context and draws a plain scene with direct GL
 * calls: a backdrop and a fixed number of drifting sprites. The constructor sets the program,
 * blending, vertex attributes and viewport once, and frame relies on that state without setting it
 * again. Each frame clears, draws its quads through drawQuad, swaps and waits for GL to finish. GL
 * calls go to the context current on the calling thread, so frames belong on the thread that made
 * the object.
 */
#include "Tools/Bench/Floor.h"

#include "Classes/Platform/AppDelegate.h"
#include "Engine/Rendering/Image.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cmath>
#include <stdexcept>

namespace Bench {
namespace {

// Maps design coordinates to GL's range of -1 to 1: 0, 0 is the lower left corner, and half the
// design size lands on 0, the middle.
constexpr auto VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 uv;
uniform vec2 designSize;
varying vec2 v_uv;
void main() {
    gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = uv;
})";

// Fragment shaders in ES 2 have no default precision for floats, so the precision line is
// required.
constexpr auto FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(picture, v_uv);
})";

constexpr float SPRITE_SIZE = 96;

void attach(GLuint program, GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only flagged here; GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Floor::Floor(const std::filesystem::path& backdrop, const std::filesystem::path& sprite)
{
    // The same driver, size and surface as the game's window in the benchmark.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL chooses its video driver in this call, so the hint has to come first. Its override
    // priority also beats an environment variable.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    const auto attributes = AppDelegate().surfaceAttributes();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    const auto size = AppDelegate::DESIGN_SIZE;
    _window =
        SDL_CreateWindow("floor", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so one check covers both steps.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        throw std::runtime_error(std::string("no OpenGL ES 2: ") + SDL_GetError());
    // Without this, a swap could wait for the display's refresh and hide the real cost of a frame.
    SDL_GL_SetSwapInterval(0);

    _program = glCreateProgram();
    attach(_program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(_program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // Locations take effect only when the program is linked, so they are bound first. drawQuad
    // uses the same numbers 0 and 1.
    glBindAttribLocation(_program, 0, "position");
    glBindAttribLocation(_program, 1, "uv");
    glLinkProgram(_program);
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "designSize"), size.width, size.height);
    glUniform1i(glGetUniformLocation(_program, "picture"), 0);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnable(GL_BLEND);
    // Expects colors already multiplied by their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, static_cast<int>(size.width), static_cast<int>(size.height));

    _backdrop = upload(backdrop);
    _sprite = upload(sprite);
}

Floor::~Floor()
{
    // The context goes before its window, and video last. The program and textures go with the
    // context.
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned Floor::upload(const std::filesystem::path& file)
{
    const auto image = Engine::Image::decode(file);
    if (!image)
        throw std::runtime_error("cannot read " + file.string());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter for shrinking needs mipmaps. None are uploaded, and the texture would be
    // incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 allows sizes that are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    return texture;
}

void Floor::drawQuad(unsigned texture, float x, float y, float width, float height)
{
    // Each corner is x, y, u, v, in strip order: lower left, lower right, upper left, upper right.
    // v is 1 at the bottom, because the first uploaded row has v 0 and belongs at the top.
    const float vertices[] = {x, y, 0, 1, x + width, y, 1, 1, x, y + height, 0, 0, x + width, y + height, 1, 0};
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL reads the local array during glDrawArrays, so drawing must happen before this method
    // returns.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), vertices);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), vertices + 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Floor::frame()
{
    const auto size = AppDelegate::DESIGN_SIZE;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawQuad(_backdrop, 0, 0, size.width, size.height);
    // The sprites drift, so that no frame is the same as the one before.
    ++_frame;
    for (int index = 0; index < SPRITES; ++index) {
        // The remainder keeps a sprite within the width and sends it back to the left edge. Before
        // wrapping, sprite 7 in frame 10 is at x 100 + 10 = 110 and y 150 + 40 = 190.
        const float x = std::fmod(index % 6 * 100.0f + _frame, size.width - SPRITE_SIZE);
        const int row = index / 6;
        const float y = static_cast<float>(row) * 150.0f + 40;
        drawQuad(_sprite, x, y, SPRITE_SIZE, SPRITE_SIZE);
    }
    SDL_GL_SwapWindow(_window);
    // Blocks until the drawing is done, so the time of this call includes it.
    glFinish();
}

} // namespace Bench
