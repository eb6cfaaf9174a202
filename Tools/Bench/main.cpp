// Measures the finished game against a bare GL loop in the same window, in one run, and prints each figure beside
// its reference. Every measurement runs in a process of its own, so that nothing is cached or counted twice, and
// each ratio comes from pairs that take turns, the game then its reference, so that a change in the machine's load
// meets both alike.
//
//   lumbervale-bench [SCRIPT]                     every figure; SCRIPT plays both rounds (the playthrough by default)
//   lumbervale-bench --memory-profile [SCRIPT]    the peak memory at each step of that script

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/TextureCache.h"
#include "Engine/Storage/Files.h"
#include "Engine/Widgets/ImageView.h"
#include "Tools/Bench/Floor.h"
#include "Tools/Stage/Screens/Screens.h"
#include "Tools/Stage/Script.h"

#include <GLES2/gl2.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <pthread.h>
#include <sched.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

/// Frames measured in one turn, and drawn before them so that the pictures are loaded and the caches warm.
constexpr int FRAMES = 40;
constexpr int WARMING_FRAMES = 10;
/// Pairs of turns behind each ratio: short turns and many pairs follow the load closely. Turns of frames, on a wall
/// or the memo pad, are the shortest and their ratios spread the most, so they have more.
constexpr int PAIRS = 11;
constexpr int FRAME_PAIRS = 21;
constexpr int MEMO_SEGMENTS = 10'000;
/// The slowest views on a first look, how often each is opened to tell which are the slowest, and how many of those
/// are measured: two, as the two slowest open close to each other and well behind the rest.
constexpr std::size_t SLOWEST_CANDIDATES = 5;
constexpr std::size_t SLOWEST_REPORTED = 2;
constexpr int CANDIDATE_RUNS = 5;
/// What happens once in a process, a launch or an opening, is taken as the fastest of this many in each pair.
constexpr int TRIES = 3;
constexpr double GROWTH_ALLOWED = 2;
/// Threads for the software rasteriser, unless the caller chose.
constexpr int RASTER_THREADS = 4;
/// The niceness asked for: the lowest, so that other work on the machine hardly delays the measurements.
constexpr int PRIORITY = -20;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A turn's figure from its frames: a fast one, not their mean. On a busy machine a frame now and then waits for a
/// core or for memory that others are using, which says nothing of what is measured; the one a tenth of the way from
/// the fastest hardly ever has, and is not the one lucky frame either.
double fastFrame(std::vector<double> seconds)
{
    if (seconds.empty())
        return NAN;
    const auto fast = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 10);
    std::ranges::nth_element(seconds, fast);
    return *fast;
}

/// The most memory that this process has held, in bytes.
double peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) * 1024;
    }
    return NAN;
}

/// Keeps every processor from going idle while it lives, with a thread on each that runs only when nothing else
/// wants to. A processor that has gone idle wakes slowly, and on a virtual machine its host may have run other work
/// on it meanwhile, so on a quiet machine a launch, an opening or a frame's own share came out slower than beside
/// other work, where no processor idles. With none idle, a quiet machine meets the game and its reference as a busy
/// one does.
class KeepAwake {
public:
    KeepAwake()
    {
        for (unsigned index = 0; index < std::thread::hardware_concurrency(); ++index) {
            _threads.emplace_back([this] {
                const sched_param none{};
                pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
                // No pause instruction in the loop: a host takes a run of them for a processor waiting on a lock,
                // and runs another in its place.
                while (!_stop.load(std::memory_order_relaxed)) { }
            });
        }
    }
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

    ~KeepAwake()
    {
        _stop = true;
        for (auto& thread : _threads)
            thread.join();
    }

private:
    std::atomic<bool> _stop = false;
    std::vector<std::thread> _threads;
};

/// A measurement set up in a child process of its own, that measures each time it is asked. Two of them take turns,
/// so that each figure is compared with its reference measured right after it, under the same load of the machine.
class Turns {
public:
    /// Returns the figures for one turn; the argument is the caller's.
    using Measure = std::function<std::vector<double>(int)>;

    Turns(std::size_t count, const std::function<Measure()>& setUp)
        : _count(count)
    {
        int ask[2], answer[2];
        if (::pipe(ask) != 0)
            return;
        if (::pipe(answer) != 0) {
            close(ask[0]);
            close(ask[1]);
            return;
        }
        std::cout.flush();
        std::fflush(stdout);
        _child = fork();
        if (_child == 0) {
            keepOnly(ask[0], answer[1]);
            serve(setUp, ask[0], answer[1]);
            _exit(0);
        }
        close(ask[0]);
        close(answer[1]);
        _ask = ask[1];
        _answer = answer[0];
    }

    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    ~Turns()
    {
        close(_ask);
        close(_answer);
        if (_child > 0)
            waitpid(_child, nullptr, 0);
    }

    /// NaN for each figure when the measurement failed.
    std::vector<double> measure(int argument = 0)
    {
        std::vector<double> figures(_count, NAN);
        const auto bytes = static_cast<ssize_t>(_count * sizeof(double));
        if (_child <= 0 || write(_ask, &argument, sizeof argument) != sizeof argument
            || read(_answer, figures.data(), bytes) != bytes)
            figures.assign(_count, NAN);
        return figures;
    }

private:
    /// Closes every other file but the standard ones: a child that held another's pipe would keep it waiting.
    static void keepOnly(int first, int second)
    {
        const auto [low, high] = std::minmax({static_cast<unsigned>(first), static_cast<unsigned>(second)});
        if (low > 3)
            close_range(3, low - 1, 0);
        if (high > low + 1)
            close_range(low + 1, high - 1, 0);
        close_range(high + 1, ~0U, 0);
    }

    void serve(const std::function<Measure()>& setUp, int ask, int answer) const
    {
        Measure measure;
        try {
            measure = setUp();
        } catch (const std::exception& error) {
            std::cerr << "lumbervale-bench: " << error.what() << '\n';
        }
        for (int argument = 0; read(ask, &argument, sizeof argument) == sizeof argument;) {
            std::vector<double> figures;
            try {
                if (measure)
                    figures = measure(argument);
            } catch (const std::exception& error) {
                std::cerr << "lumbervale-bench: " << error.what() << '\n';
                measure = nullptr;
            }
            figures.resize(_count, NAN);
            if (write(answer, figures.data(), _count * sizeof(double)) != static_cast<ssize_t>(_count * sizeof(double)))
                return;
        }
    }

    std::size_t _count;
    pid_t _child = -1;
    int _ask = -1, _answer = -1;
};

/// Runs the measurement once, in a fresh process.
std::vector<double> inChild(std::size_t count, const std::function<std::vector<double>()>& measure)
{
    return Turns(count, [&measure] { return [&measure](int) { return measure(); }; }).measure();
}

fs::path resources()
{
    return Engine::executableFolder() / "res";
}

/// The floor's pictures: the largest full-screen JPEG that the game ships, and one of its 96-point item pictures.
std::pair<fs::path, fs::path> floorPictures()
{
    fs::path backdrop, sprite;
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::recursive_directory_iterator(resources())) {
        const auto& path = entry.path();
        if (path.extension() == ".jpg" && entry.file_size() > largest) {
            const auto size = Engine::Image::measure(path);
            if (size && size->first == 2 * AppDelegate::DESIGN_SIZE.width) {
                largest = entry.file_size();
                backdrop = path;
            }
        }
        if (sprite.empty() && path.extension() == ".png" && Engine::Image::measure(path) == std::pair{192, 192})
            sprite = path;
    }
    if (backdrop.empty() || sprite.empty())
        throw std::runtime_error("the resources hold no picture for the floor");
    return {backdrop, sprite};
}

/// Draws the game's present frame even if it equals the last, and waits for the GPU.
void drawFrame(Stage& stage)
{
    stage.host().window().expose();
    stage.host().window().present();
    glFinish();
}

// The floor

/// Draws that many frames after a few unmeasured ones, and returns the seconds of a fast one.
double frameTime(int frames, const std::function<void()>& frame)
{
    for (int warming = 0; warming < WARMING_FRAMES; ++warming)
        frame();
    std::vector<double> seconds;
    for (int index = 0; index < frames; ++index) {
        const auto start = Clock::now();
        frame();
        seconds.push_back(secondsSince(start));
    }
    return fastFrame(std::move(seconds));
}

/// A turn: the floor's frame, and the process's peak memory.
Turns::Measure floorFrames()
{
    const auto [backdrop, sprite] = floorPictures();
    auto floor = std::make_shared<Bench::Floor>(backdrop, sprite);
    return [floor](int) { return std::vector{frameTime(FRAMES, [&] { floor->frame(); }), peakMemory()}; };
}

std::vector<double> floorLaunch()
{
    const auto [backdrop, sprite] = floorPictures();
    const auto start = Clock::now();
    Bench::Floor floor(backdrop, sprite);
    floor.frame();
    return {secondsSince(start)};
}

// The game

std::vector<double> launchFigures()
{
    const auto start = Clock::now();
    Stage stage;
    drawFrame(stage);
    return {secondsSince(start)};
}

/// A turn on the wall given, counted from the front to the right: the whole frame, and the game's own share of it
/// (the update and the building of the draw list).
Turns::Measure wallFrames()
{
    auto stage = std::make_shared<Stage>();
    stage->enterRoom();
    stage->settle();
    return [stage, shown = 0](int wall) mutable {
        for (; shown != wall; shown = (shown + 1) % 4) {
            stage->tap("footer/right");
            stage->settle();
        }
        stage->wait(1);
        for (int frame = 0; frame < WARMING_FRAMES; ++frame) {
            stage->step();
            drawFrame(*stage);
        }
        std::vector<double> whole, own;
        Engine::DrawList list;
        for (int frame = 0; frame < FRAMES; ++frame) {
            const auto start = Clock::now();
            stage->step();
            Engine::Director::get().draw(list);
            own.push_back(secondsSince(start));
            drawFrame(*stage);
            whole.push_back(secondsSince(start));
        }
        return std::vector{fastFrame(std::move(whole)), fastFrame(std::move(own))};
    };
}

/// How many frames a still close-up draws in two seconds, once it has settled.
std::vector<double> stillFigures(const std::string& view)
{
    Stage stage;
    stage.open(view);
    stage.settle();
    stage.wait(2);
    drawFrame(stage);
    int drawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        stage.step();
        drawn += stage.host().window().present();
    }
    return {static_cast<double>(drawn)};
}

/// Puts the calling thread, and the threads that it starts from now on, in the lowest real-time class, where a thread
/// that wakes takes its processor from ordinary work at once; false where the process may not.
bool runInRealTime()
{
    const sched_param lowest{sched_get_priority_min(SCHED_FIFO)};
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &lowest) == 0;
}

/// Keeps the calling thread, and the threads that it starts from now on, on one processor: the one `turn` counts to,
/// round those that the process may use.
void keepOnProcessor(int turn)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) == 0)
        return;
    for (int processor = 0, left = turn % CPU_COUNT(&allowed);; ++processor) {
        if (CPU_ISSET(processor, &allowed) && left-- == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(processor, &one);
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            return;
        }
    }
}

/// From the tap that opens the view to its first frame, with none of its pictures loaded; and, for reference, the
/// decoding and uploading of the pictures that it shows, from the files that the window draws them from. The view is
/// opened once before, and the game then started anew in the same window, so that what only the first opening in a
/// process pays (reading the code in, the driver's shaders) is not counted, while the game's pictures and fonts are
/// all made afresh.
///
/// The opening decodes on several threads and waits for the last of them, and its reference on one, so a busy
/// machine could weigh on them differently in two ways, and both are kept out. A thread that wakes on a busy machine
/// waits for the work on its processor to use up its share of time, so the opening waited more than its reference:
/// every thread of the process runs in real time. And on a virtual machine one processor can run at two thirds of its
/// speed for seconds at a time while the others do not, which slows the reference wholly and the opening in part: both
/// are measured with the main thread kept on the processor that `turn` names, while the game's decoding threads,
/// started by then, run on any. Left to the scheduler, the main thread was on the same processor in nearly every try
/// of a row; with each try of a pair on a processor of its own, the fastest of them has met one at full speed.
std::vector<double> viewFigures(const std::string& view, int turn)
{
    runInRealTime();
    Stage stage;
    stage.open(view);
    drawFrame(stage);
    stage.restart();
    stage.enterRoom();
    stage.settle();
    drawFrame(stage);
    keepOnProcessor(turn);
    const auto before = stage.views().size();
    const auto start = Clock::now();
    stage.open(view);
    drawFrame(stage);
    const double opening = secondsSince(start);
    if (stage.views().size() <= before)
        return {NAN, NAN};

    std::set<std::string> pictures;
    Engine::Director::get().scene()->forEachNode([&](Engine::Node& node) {
        const auto* image = dynamic_cast<const Engine::ImageView*>(&node);
        if (image && node.isVisibleWithAncestors() && !image->getTextureFile().empty())
            pictures.insert(image->getTextureFile());
    });
    const auto reference = Clock::now();
    for (const auto& picture : pictures) {
        const auto file = Engine::Director::get().textures().decodedFrom(picture);
        const auto decoded = file ? Engine::Image::decode(*file) : std::nullopt;
        if (!decoded)
            continue;
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, decoded->width, decoded->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     decoded->pixels.data());
        glFinish();
        glDeleteTextures(1, &texture);
    }
    return {opening, secondsSince(reference)};
}

/// A turn on the memo pad, empty or with many strokes: its frame, and the building of its draw list.
Turns::Measure memoFrames(bool full)
{
    auto stage = std::make_shared<Stage>();
    stage->open("MemoLayer");
    stage->settle();
    if (full) {
        // Short strokes that zigzag over the pad, each move a segment.
        stage->touch(TouchPhase::Began, {100, 400});
        for (int segment = 0; segment < MEMO_SEGMENTS; ++segment) {
            const int line = segment / 440;
            stage->touch(TouchPhase::Moved,
                         {100.0f + segment % 440, 400.0f + (line % 2 ? 1 : -1) * (segment % 7) + line * 18.0f});
        }
        stage->touch(TouchPhase::Ended, {100, 400});
    }
    return [stage](int) {
        const double frame = frameTime(FRAMES, [&] {
            stage->step();
            drawFrame(*stage);
        });
        Engine::DrawList list;
        std::vector<double> lists;
        for (int index = 0; index < FRAMES; ++index) {
            const auto start = Clock::now();
            Engine::Director::get().draw(list);
            lists.push_back(secondsSince(start));
        }
        return std::vector{frame, fastFrame(std::move(lists))};
    };
}

/// The peak memory each time the playthrough is back at the title: after the escape, after the hunt, and after the
/// hunt once more. Every frame is drawn, as on a player's screen.
std::vector<double> playthroughFigures(const fs::path& script)
{
    std::vector<double> figures;
    StageOptions options;
    options.draw = true;
    Stage stage(options);
    std::ifstream file(script);
    std::ostringstream ignored;
    for (std::string line; std::getline(file, line);) {
        std::istringstream one(line);
        runScript(stage, one, ignored);
        if (line.starts_with("expect scene TitleScene") && stage.host().time > 10)
            figures.push_back(peakMemory());
    }
    return figures;
}

/// Where the memory goes: the peak and the renderer's loaded pictures at each step of the playthrough.
void printMemoryProfile(const fs::path& script)
{
    StageOptions options;
    options.draw = true;
    Stage stage(options);
    std::ifstream file(script);
    std::ostringstream ignored;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        std::istringstream one(line);
        runScript(stage, one, ignored);
        if (line.starts_with("# step") || line.starts_with("expect scene"))
            std::printf("%5d  %-60.60s peak %5.0f MiB, pictures loaded %4zu MiB\n", number, line.c_str(),
                        peakMemory() / (1 << 20), stage.host().window().renderer().loadedBytes() >> 20);
    }
}

// Printing

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    const auto middle = values.begin() + values.size() / 2;
    std::ranges::nth_element(values, middle);
    if (values.size() % 2)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

/// A figure and its reference, measured in pairs one right after the other; pairs that failed are left out.
struct Pairs {
    std::vector<double> figures, references, ratios;

    void add(double figure, double reference)
    {
        if (std::isnan(figure) || std::isnan(reference))
            return;
        figures.push_back(figure);
        references.push_back(reference);
        ratios.push_back(figure / reference);
    }
};

/// Prints the medians of the figure, of its reference and of their ratio, the lowest and highest ratio of a pair,
/// and whether the median ratio is within the limit. Ratios keep three digits, however small.
void report(const std::string& what, const Pairs& pairs, const std::string& referenceName, double limit,
            const std::string& unit = "ms")
{
    const double scale = unit == "ms" ? 1000 : unit == "MiB" ? 1.0 / (1 << 20) : 1;
    const double ratio = median(pairs.ratios);
    const auto [lowest, highest] = pairs.ratios.empty()
        ? std::pair<double, double>{NAN, NAN}
        : std::pair{std::ranges::min(pairs.ratios), std::ranges::max(pairs.ratios)};
    std::printf("%-58s %9.2f %-3s | %-34s %9.2f %-3s | %#7.3g × (%#7.3g to %#7.3g of %2zu) | at most %.2f × %s\n",
                what.c_str(), median(pairs.figures) * scale, unit.c_str(), referenceName.c_str(),
                median(pairs.references) * scale, unit.c_str(), ratio, lowest, highest, pairs.ratios.size(), limit,
                std::isnan(ratio)    ? "not measured"
                    : ratio <= limit ? "within"
                                     : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool profile = !arguments.empty() && arguments.front() == "--memory-profile";
    if (profile)
        arguments.erase(arguments.begin());
    const fs::path script = arguments.empty()
        ? Engine::executableFolder() / SOURCE_FOLDER / "Tests/Scripts/Playthrough.stage"
        : fs::path(arguments.front());
    // A software rasteriser left to itself spreads each frame over every core and waits for the last of them, so on a
    // busy machine a frame that is mostly drawing slows far more than one that is mostly the game's own work. With a
    // few threads of its own it meets the machine's load as the game does. A driver on a graphics card ignores this.
    setenv("LP_NUM_THREADS", std::to_string(RASTER_THREADS).c_str(), 0);
    if (profile) {
        printMemoryProfile(script);
        return 0;
    }
    // Every thread after this one, the rasteriser's included, inherits the priority. The game and its reference have it
    // alike, so a ratio keeps its meaning; it only spares them most of the waiting for a core on a busy machine.
    if (setpriority(PRIO_PROCESS, 0, PRIORITY) != 0)
        std::printf("Running at the usual priority (%s), so that the machine's other work will weigh on each figure.\n",
                    std::strerror(errno));
    // Asked of a thread of its own, so that this one keeps the class that the rest of the figures are measured in.
    if (!std::async(std::launch::async, runInRealTime).get())
        std::printf("Opening views outside real time, so that a busy machine will weigh more on the openings.\n");
    // The children are forked from this thread alone, and these threads keep the processors awake for all of them.
    const KeepAwake awake;
    // A child that died leaves its pipe closed: its figures are then missing, and the run goes on.
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("Each ratio is the median of pairs, the game measured right before its reference so that both meet the "
                "same load;\nbeside it, the lowest and highest ratio of a pair, and how many pairs there were.\n\n");

    // The game on each wall in turn with the floor, each kept running in a process of its own.
    std::array<Pairs, 4> wholeFrames, ownShares;
    double floorMemory = NAN;
    {
        Turns game(2, wallFrames), floor(2, floorFrames);
        for (int pair = 0; pair < FRAME_PAIRS; ++pair) {
            for (int wall = 0; wall < 4; ++wall) {
                const auto gameFigures = game.measure(wall);
                const auto floorFigures = floor.measure();
                wholeFrames[wall].add(gameFigures[0], floorFigures[0]);
                ownShares[wall].add(gameFigures[1], floorFigures[0]);
                floorMemory = floorFigures[1];
            }
        }
    }
    // Each row is for the wall where it is highest: the walls' whole frames are close, so the slowest of them changes
    // from run to run, while the wall where the game's own share is largest does not.
    const auto highest = [](const std::array<Pairs, 4>& walls) {
        int wall = 0;
        for (int other = 1; other < 4; ++other)
            wall = median(walls[other].figures) > median(walls[wall].figures) ? other : wall;
        return wall;
    };
    const char* wallNames[] = {"front", "right", "back", "left"};
    const int busiest = highest(wholeFrames), mostOwn = highest(ownShares);
    report(std::string("a whole frame of the busiest wall (") + wallNames[busiest] + ")", wholeFrames[busiest],
           "the floor's frame", 1.2);
    report(std::string("the game's own share of a frame (update, draw list; ") + wallNames[mostOwn] + ")",
           ownShares[mostOwn], "the floor's frame", 0.1);

    // Close-ups with nothing that moves by itself.
    double mostDrawn = 0;
    for (const auto* view : {"Sofa", "Train", "Castle", "SuitcaseKey"})
        mostDrawn = std::max(mostDrawn, inChild(1, [view] { return stillFigures(view); })[0]);
    std::printf("%-58s %9.0f     | %-34s %9d     | %s\n", "frames drawn in 2 s while a close-up stands still",
                mostDrawn, "allowed", 0, mostDrawn == 0 ? "within" : "OVER");

    Pairs launches;
    for (int pair = 0; pair < PAIRS; ++pair) {
        double game = NAN, floor = NAN;
        for (int run = 0; run < TRIES; ++run) {
            game = std::fmin(game, inChild(1, launchFigures)[0]);
            floor = std::fmin(floor, inChild(1, floorLaunch)[0]);
        }
        launches.add(game, floor);
    }
    report("launch to the first frame", launches, "the floor's launch", 1.5);

    // Each view once; the slowest few again, since one opening can meet a busy moment of the machine; then the
    // slowest of those by their medians, each in pairs of its own. The slowest few are close, and the machine's load
    // can change their order, so each has a row of its own by name.
    std::vector<std::pair<double, std::string>> candidates;
    int turn = 0;
    for (const auto& [name, screen] : Screens::all()) {
        if (!screen.needsGameScene)
            continue;
        const double opening = inChild(2, [&view = name, turn = turn++] { return viewFigures(view, turn); })[0];
        if (!std::isnan(opening))
            candidates.emplace_back(opening, name);
    }
    std::ranges::sort(candidates, std::greater{});
    candidates.resize(std::min(candidates.size(), SLOWEST_CANDIDATES));
    for (auto& [opening, name] : candidates) {
        std::vector<double> again{opening};
        for (int run = 1; run < CANDIDATE_RUNS; ++run) {
            if (const double time = inChild(2, [&view = name, turn = turn++] { return viewFigures(view, turn); })[0];
                !std::isnan(time))
                again.push_back(time);
        }
        opening = median(again);
    }
    std::ranges::sort(candidates, std::greater{});
    candidates.resize(std::min(candidates.size(), SLOWEST_REPORTED));
    std::vector<std::pair<Pairs, std::string>> slowest;
    for (const auto& candidate : candidates) {
        const std::string& view = candidate.second;
        Pairs openings;
        for (int pair = 0; pair < PAIRS; ++pair) {
            double opening = NAN, reference = NAN;
            for (int run = 0; run < TRIES; ++run) {
                const auto figures = inChild(2, [&view, turn = turn++] { return viewFigures(view, turn); });
                opening = std::fmin(opening, figures[0]);
                reference = std::fmin(reference, figures[1]);
            }
            openings.add(opening, reference);
        }
        slowest.emplace_back(std::move(openings), view);
    }
    // In the order of the openings as measured in pairs, which are surer than the look that chose the views.
    std::ranges::sort(slowest, std::greater{}, [](const auto& view) { return median(view.first.figures); });
    for (const auto& [openings, view] : slowest) {
        report((view == slowest.front().second ? "tap to the first frame of the slowest view ("
                                               : "  of the next slowest (")
                   + view + ")",
               openings, "decoding and uploading its pictures", 1.5);
    }

    Pairs memoFramePairs;
    std::vector<double> memoLists;
    {
        Turns full(2, [] { return memoFrames(true); }), empty(2, [] { return memoFrames(false); });
        for (int pair = 0; pair < FRAME_PAIRS; ++pair) {
            const auto fullFigures = full.measure();
            memoFramePairs.add(fullFigures[0], empty.measure()[0]);
            memoLists.push_back(fullFigures[1]);
        }
    }
    report("a frame of the memo pad with 10,000 segments", memoFramePairs, "the empty pad's frame", 3);
    std::printf("%-58s %9.2f ms\n", "  of which the game builds its draw list in", median(memoLists) * 1000);

    if (fs::exists(script)) {
        const auto memory = inChild(3, [&script] { return playthroughFigures(script); });
        Pairs peak;
        peak.add(memory[1], floorMemory + 150.0 * (1 << 20));
        report("peak memory over both rounds", peak, "the floor's peak and 150 MiB", 1, "MiB");
        const double growth = (memory[2] - memory[1]) / (1 << 20);
        std::printf("%-58s %9.2f MiB | %-34s %9.2f MiB | %s\n", "growth from playing the second round once more",
                    growth, "allowed", GROWTH_ALLOWED,
                    std::isnan(growth)             ? "not measured"
                        : growth <= GROWTH_ALLOWED ? "within"
                                                   : "OVER");
    } else {
        std::printf("peak memory: there is no playthrough script at %s\n", script.c_str());
    }
    return 0;
}
