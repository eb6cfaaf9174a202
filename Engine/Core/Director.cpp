#include "Engine/Core/Director.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/TextureCache.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderHold.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Text/Fonts.h"

#include <cassert>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

Director* current = nullptr;

constexpr const char* PHASE_NAMES[] = {"began", "moved", "ended", "cancelled"};

/// Blocks from this size up are mapped each for itself, and go back to the system when they are freed.
constexpr int LARGE_BLOCK = 128 << 10;

/// Pictures come and go by the hundred kilobytes and the megabyte: decoded, then copied into the graphics driver's
/// memory, which is the process's own when the drawing is done in software. Once such a block is freed, the allocator
/// by default serves blocks up to its size from the heap, where the pictures of a scene that is gone leave holes that
/// the process keeps and that the next scene's pictures seldom fit. A fixed threshold, below all but the smallest
/// pictures (128 KiB holds a halved picture about 180 points square), keeps them out of the heap.
void keepLargeBlocksOutOfTheHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

} // namespace

struct Director::Services {
    explicit Services(Host& host)
        : hold(host.writableFolder())
        , files(host.assetFolder(), host.writableFolder())
        , settings(files.writablePath("settings.json"))
        , audio(files, host.audioOutput())
        , textures(files)
        , fonts(files)
        , textInput(host)
    {
    }

    /// First, so that nothing is read before it, and last to go, after the final saves.
    FolderHold hold;
    Files files;
    KeyValueStore settings;
    Audio audio;
    TextureCache textures;
    Fonts fonts;
    Scheduler scheduler;
    TouchDispatcher touches;
    TextInput textInput;
};

Director::Director(Host& host)
    : _host(host)
    , _services(std::make_unique<Services>(host))
{
    assert(!current);
    current = this;
    keepLargeBlocksOutOfTheHeap();
    log("language %s, saving in %s", codeOf(host.language()), host.writableFolder().c_str());
}

Director::~Director()
{
    replaceScene(nullptr);
    scheduler().clear();
    releaseRetired();
    while (!_shutdownSteps.empty()) {
        const auto step = std::move(_shutdownSteps.back());
        _shutdownSteps.pop_back();
        step();
    }
    scheduler().clear();
    releaseRetired();
    current = nullptr;
}

Director& Director::get()
{
    assert(current);
    return *current;
}

// clang-format off
Files& Director::files() const { return _services->files; }
KeyValueStore& Director::settings() const { return _services->settings; }
Audio& Director::audio() const { return _services->audio; }
TextureCache& Director::textures() const { return _services->textures; }
Fonts& Director::fonts() const { return _services->fonts; }
Scheduler& Director::scheduler() const { return _services->scheduler; }
TouchDispatcher& Director::touches() const { return _services->touches; }
TextInput& Director::textInput() const { return _services->textInput; }
// clang-format on

void Director::replaceScene(Ptr<Scene> scene)
{
    touches().forgetAll();
    endFade();
    dismiss(std::exchange(_scene, std::move(scene)));
    if (_scene)
        _scene->start();
}

void Director::fadeToScene(Ptr<Scene> scene, float seconds, Color color)
{
    // A fade that cuts into another leaves from whichever scene is on screen.
    auto outgoing = std::exchange(_fade && _fade->showsOutgoing() ? _fade->outgoing : _scene, nullptr);
    replaceScene(std::move(scene));
    _fade = Fade{std::move(outgoing), color, seconds};
}

void Director::dismiss(const Ptr<Scene>& scene)
{
    if (!scene)
        return;
    scene->stop();
    retire(scene);
}

void Director::endFade()
{
    if (_fade)
        dismiss(_fade->outgoing);
    _fade.reset();
}

void Director::stopAnimation()
{
    touches().cancelAll();
    _animating = false;
}

void Director::tick(float seconds)
{
    if (!_animating)
        return;
    textures().reportFinishedLoads();
    if (!_paused) {
        if (_fade && (_fade->elapsed += seconds) >= _fade->duration - TIME_TOLERANCE)
            endFade();
        scheduler().tick(seconds);
    }
    releaseRetired();
}

void Director::touch(TouchPhase phase, int finger, Point location)
{
    if (!_animating || !_scene || _fade)
        return;
    log("touch %d %s at %.1f, %.1f", finger, PHASE_NAMES[static_cast<int>(phase)], location.x, location.y);
    // A tap anywhere puts the keyboard away.
    if (phase == TouchPhase::Ended)
        textInput().finish();
    touches().dispatch(*_scene, phase, finger, location);
    releaseRetired();
}

void Director::draw(DrawList& list) const
{
    list.clear();
    if (const Scene* shown = _fade && _fade->showsOutgoing() ? _fade->outgoing.get() : _scene.get())
        shown->drawTree(list);
    if (_fade && _fade->duration > 0) {
        const double cover = 1 - std::abs(2 * _fade->elapsed / _fade->duration - 1);
        list.addRect({}, {0, 0, _designSize.width, _designSize.height},
                     _fade->color.withAlpha(static_cast<std::uint8_t>(255 * cover)));
    }
}

void Director::releaseRetired()
{
    touches().dropDepartedNodes();
    // Destructors may retire further objects.
    while (!_retired.empty())
        std::exchange(_retired, {}).clear();
}

} // namespace Engine
