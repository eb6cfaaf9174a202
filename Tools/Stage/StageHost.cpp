/*
 * Gives the game a repeatable world: the clock is a fixed date plus `time`, random numbers come
 * from a seed, and saves go to a given or a temporary folder. The host is also its own audio
 * output, so music and effects are noted in its public fields and passed on to a speaker if the
 * options name one. Message boxes and activity calls are noted in `calls`.
 */
#include "Tools/Stage/StageHost.h"

#include "Classes/Platform/AppDelegate.h"
#include "Engine/Audio/SoundStream.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace {

fs::path makeTemporaryFolder()
{
    // In memory where there is such a place: the game syncs every save, and a run saves thousands of times.
    const fs::path memory = "/dev/shm";
    // mkdtemp writes the final name over the X's and returns null on failure, so without a usable
    // /dev/shm the system's temporary folder is tried next.
    for (const auto& parent : {memory, fs::temp_directory_path()}) {
        if (std::string name = parent / "lumbervale-XXXXXX"; mkdtemp(name.data()))
            return name;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

} // namespace

StageHost::StageHost(StageOptions stageOptions)
    : options(std::move(stageOptions))
    , _ownsData(options.data.empty())
    , _random(options.seed)
{
    // Ownership was settled from the empty path before this fills it in; afterwards the path could
    // no longer tell.
    if (_ownsData)
        options.data = makeTemporaryFolder();
}

StageHost::~StageHost()
{
    // With an error code, remove_all reports file system errors there instead of throwing, which
    // in a destructor would end the program.
    std::error_code harmless;
    if (_ownsData)
        fs::remove_all(options.data, harmless);
}

fs::path StageHost::assetFolder() const
{
    return Engine::executableFolder();
}

std::chrono::system_clock::time_point StageHost::now() const
{
    using namespace std::chrono;
    constexpr auto CHRISTMAS_EVE = sys_days(2025y / December / 24) + 20h;
    // A `time` of 90 gives 20:01:30 UTC.
    return CHRISTMAS_EVE + duration_cast<system_clock::duration>(duration<double>(time));
}

void StageHost::showMessageBox(const std::string& title, const std::string& message)
{
    calls.push_back({"messageBox", {title, message}});
}

void StageHost::startTextInput(const Engine::Rect& field)
{
    if (options.window)
        window().startTextInput(field);
}

bool StageHost::call(const std::string& method, const std::string&, const std::vector<Argument>& arguments)
{
    calls.push_back({method, arguments});
    // True only for methods listed in `affirmed`, though every call is noted.
    return std::ranges::count(affirmed, method) > 0;
}

Engine::Window& StageHost::window()
{
    using enum Engine::Window::Kind;
    if (!_window)
        _window.emplace(AppDelegate::TITLE, AppDelegate::DESIGN_SIZE, AppDelegate().surfaceAttributes(),
                        options.window ? OnScreen : Offscreen);
    return *_window;
}

void StageHost::checkSound(const fs::path& file)
{
    // Nothing is heard here, but a file that would not play must fail all the same.
    if (_soundsChecked.insert(file).second)
        Engine::SoundStream::open(file, false);
}

void StageHost::preloadMusic(const fs::path& file)
{
    if (options.speaker)
        options.speaker->preloadMusic(file);
}

void StageHost::playMusic(const fs::path& file, bool loop)
{
    checkSound(file);
    music = file.filename();
    musicLoops = loop;
    if (options.speaker)
        options.speaker->playMusic(file, loop);
}

void StageHost::stopMusic()
{
    music.clear();
    if (options.speaker)
        options.speaker->stopMusic();
}

void StageHost::setMusicPaused(bool paused)
{
    // `music` stays set, so isMusicPlaying() still answers true during a pause.
    if (options.speaker)
        options.speaker->setMusicPaused(paused);
}

void StageHost::setMusicVolume(float volume)
{
    musicVolume = volume;
    if (options.speaker)
        options.speaker->setMusicVolume(volume);
}

void StageHost::playEffect(const fs::path& file, float volume)
{
    checkSound(file);
    effects.push_back({file.filename(), volume, time});
    if (options.speaker)
        options.speaker->playEffect(file, volume);
}
