// Measures the finished game against a bare GL loop in the same window, in one run, and prints each figure beside
// its reference. Every measurement runs in a process of its own, so that nothing is cached or counted twice.
//
//   lumbervale-bench [SCRIPT]                     every figure; SCRIPT plays both rounds (the playthrough by default)
//   lumbervale-bench --memory-profile [SCRIPT]    the peak memory at each step of that script

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Storage/Files.h"
#include "Engine/Widgets/ImageView.h"
#include "Tools/Bench/Floor.h"
#include "Tools/Stage/Screens/Screens.h"
#include "Tools/Stage/Script.h"

#include <GLES2/gl2.h>
#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int FRAMES = 240;
constexpr int MEMO_SEGMENTS = 10'000;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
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

/// Runs the measurement in a child process and returns what it found; NaN for each figure when it failed.
std::vector<double> inChild(std::size_t count, const std::function<std::vector<double>()>& measure)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::vector<double>(count, NAN);
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        std::vector<double> figures(count, NAN);
        try {
            figures = measure();
        } catch (const std::exception& error) {
            std::cerr << "lumbervale-bench: " << error.what() << '\n';
        }
        figures.resize(count, NAN);
        [[maybe_unused]] const auto written = write(pipe[1], figures.data(), count * sizeof(double));
        _exit(0);
    }
    close(pipe[1]);
    std::vector<double> figures(count, NAN);
    if (read(pipe[0], figures.data(), count * sizeof(double)) != static_cast<ssize_t>(count * sizeof(double)))
        figures.assign(count, NAN);
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    return figures;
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

std::vector<double> floorFigures()
{
    const auto [backdrop, sprite] = floorPictures();
    const auto start = Clock::now();
    Bench::Floor floor(backdrop, sprite);
    floor.frame();
    const double launch = secondsSince(start);
    for (int frame = 0; frame < 30; ++frame)
        floor.frame();
    const auto frames = Clock::now();
    for (int frame = 0; frame < FRAMES; ++frame)
        floor.frame();
    return {launch, secondsSince(frames) / FRAMES, peakMemory()};
}

// The game

std::vector<double> launchFigures()
{
    const auto start = Clock::now();
    Stage stage;
    drawFrame(stage);
    return {secondsSince(start)};
}

/// For each wall: the whole frame, and the game's own share of it (the update and the building of the draw list).
std::vector<double> wallFigures()
{
    Stage stage;
    stage.enterRoom();
    stage.settle();
    std::vector<double> figures;
    for (int wall = 0; wall < 4; ++wall) {
        if (wall > 0) {
            stage.tap("footer/right");
            stage.settle();
        }
        stage.wait(1);
        for (int frame = 0; frame < 30; ++frame) {
            stage.step();
            drawFrame(stage);
        }
        double whole = 0, own = 0;
        Engine::DrawList list;
        for (int frame = 0; frame < FRAMES; ++frame) {
            const auto start = Clock::now();
            stage.step();
            Engine::Director::get().draw(list);
            own += secondsSince(start);
            drawFrame(stage);
            whole += secondsSince(start);
        }
        figures.push_back(whole / FRAMES);
        figures.push_back(own / FRAMES);
    }
    return figures;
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

/// From the tap that opens the view to its first frame, with none of its pictures loaded; and, for reference, the
/// decoding and uploading of the pictures that it shows.
std::vector<double> viewFigures(const std::string& view)
{
    Stage stage;
    stage.enterRoom();
    stage.settle();
    drawFrame(stage);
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
        const auto file = Engine::Director::get().files().find(picture);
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

/// A frame of the memo pad, empty and with many strokes.
std::vector<double> memoFigures()
{
    Stage stage;
    stage.open("MemoLayer");
    stage.settle();
    const auto frameTime = [&] {
        for (int frame = 0; frame < 30; ++frame)
            drawFrame(stage);
        const auto start = Clock::now();
        for (int frame = 0; frame < FRAMES; ++frame) {
            stage.step();
            drawFrame(stage);
        }
        return secondsSince(start) / FRAMES;
    };
    const auto listTime = [&] {
        Engine::DrawList list;
        const auto start = Clock::now();
        for (int frame = 0; frame < FRAMES; ++frame)
            Engine::Director::get().draw(list);
        return secondsSince(start) / FRAMES;
    };
    const double empty = frameTime();
    // Short strokes that zigzag over the pad, each move a segment.
    stage.touch(TouchPhase::Began, {100, 400});
    for (int segment = 0; segment < MEMO_SEGMENTS; ++segment)
        stage.touch(
            TouchPhase::Moved,
            {100.0f + segment % 440, 400.0f + (segment / 440 % 2 ? 1 : -1) * (segment % 7) + segment / 440 * 18.0f});
    stage.touch(TouchPhase::Ended, {100, 400});
    const double full = frameTime();
    return {empty, full, listTime()};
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

void report(const std::string& what, double value, const std::string& referenceName, double reference, double limit,
            const std::string& unit = "ms")
{
    const double scale = unit == "ms" ? 1000 : unit == "MiB" ? 1.0 / (1 << 20) : 1;
    std::printf("%-58s %9.2f %-3s | %-34s %9.2f %-3s | %6.2f × (at most %.2f ×) %s\n", what.c_str(), value * scale,
                unit.c_str(), referenceName.c_str(), reference * scale, unit.c_str(), value / reference, limit,
                std::isnan(value) || std::isnan(reference) ? "not measured"
                    : value <= limit * reference           ? "within"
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
    if (profile) {
        printMemoryProfile(script);
        return 0;
    }
    std::cout << "Each figure is measured in this run, beside its reference from the same run.\n\n";

    const auto floor = inChild(3, floorFigures);
    const double floorLaunch = floor[0], floorFrame = floor[1], floorMemory = floor[2];

    const auto walls = inChild(8, wallFigures);
    int busiest = 0;
    for (int wall = 1; wall < 4; ++wall)
        busiest = walls[2 * wall] > walls[2 * busiest] ? wall : busiest;
    const char* wallNames[] = {"front", "right", "back", "left"};
    report(std::string("a whole frame of the busiest wall (") + wallNames[busiest] + ")", walls[2 * busiest],
           "the floor's frame", floorFrame, 1.5);
    report("the game's own share of it (update, draw list)", walls[2 * busiest + 1], "the floor's frame", floorFrame,
           0.1);

    // Close-ups with nothing that moves by itself.
    double mostDrawn = 0;
    for (const auto* view : {"Sofa", "Train", "Castle", "SuitcaseKey"})
        mostDrawn = std::max(mostDrawn, inChild(1, [view] { return stillFigures(view); })[0]);
    std::printf("%-58s %9.0f     | %-34s %9d     | %s\n", "frames drawn in 2 s while a close-up stands still",
                mostDrawn, "allowed", 0, mostDrawn == 0 ? "within" : "OVER");

    report("launch to the first frame", inChild(1, launchFigures)[0], "the floor's launch", floorLaunch, 1.5);

    double slowest = 0, slowestReference = NAN;
    std::string slowestView;
    for (const auto& [name, screen] : Screens::all()) {
        if (!screen.needsGameScene)
            continue;
        const auto figures = inChild(2, [&name] { return viewFigures(name); });
        if (figures[0] > slowest) {
            slowest = figures[0];
            slowestReference = figures[1];
            slowestView = name;
        }
    }
    report("tap to the first frame of the slowest view (" + slowestView + ")", slowest,
           "decoding and uploading its pictures", slowestReference, 1.5);

    const auto memo = inChild(3, memoFigures);
    report("a frame of the memo pad with 10,000 segments", memo[1], "the empty pad's frame", memo[0], 3);
    std::printf("%-58s %9.2f ms\n", "  of which the game builds its draw list in", memo[2] * 1000);

    if (fs::exists(script)) {
        const auto memory = inChild(3, [&script] { return playthroughFigures(script); });
        report("peak memory over both rounds", memory[1], "the floor's peak and 150 MiB",
               floorMemory + 150.0 * (1 << 20), 1, "MiB");
        std::printf("%-58s %9.2f MiB | %-34s %9.2f MiB\n", "growth from playing the second round once more",
                    (memory[2] - memory[1]) / (1 << 20), "allowed", 0.0);
    } else {
        std::printf("peak memory: there is no playthrough script at %s\n", script.c_str());
    }
    return 0;
}
