/*
 * Gives the game missing or damaged layouts, pictures, fonts, particle files and sounds, and
 * checks that each ends in a failure whose message names the file. A table pairs a file's content
 * with the call that uses it. For each entry the loop writes the content into a temporary folder,
 * runs the call through failureAfter() and searches the returned message. The fixture adds that
 * folder to the search paths before any file is looked up and deletes it at the end.
 */
#include "Classes/Manager/SceneManager.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Storage/Disk.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/GameTest.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game, with a folder of damaged files at the end of its search paths.
class BrokenFilesTest : public GameTest {
protected:
    BrokenFilesTest()
    {
        fs::create_directories(folder);
        // The search path is given relative to the program's folder: from /opt/game/bin, the
        // folder /tmp/x becomes ../../../tmp/x.
        Director::get().files().addSearchPath(fs::relative(folder, Engine::executableFolder()));
    }

    ~BrokenFilesTest() override { fs::remove_all(folder); }

    void write(const std::string& name, std::string_view content) const { Engine::Disk::write(folder / name, content); }

    /// What the stage fails with after the step; empty if it goes on.
    std::string failureAfter(const Callback& step)
    {
        try {
            step();
            // Some failures may be thrown by the step itself and others only come to light in this
            // check, so both stand in the same try. An exception of another type is not caught and
            // fails the test.
            stage.checkResources();
        } catch (const StageError& error) {
            return error.what();
        }
        // An empty answer cannot contain a file name, so a damaged file that goes unnoticed fails
        // the caller's check.
        return "";
    }

    /// A real picture's first bytes: enough to tell its size, too few to show it.
    std::string cutPicture() const
    {
        // A PNG file opens with an 8-byte signature and a 25-byte header chunk that holds width
        // and height, so 64 bytes include the size but break off before the picture is complete.
        const auto whole = Engine::Disk::read(*Director::get().files().find("GameScene-footer-left.png"));
        return whole.value_or("").substr(0, 64);
    }

    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    const fs::path folder = fs::temp_directory_path() / ("lumbervale-broken-" + std::to_string(getpid()));
};

TEST_F(BrokenFilesTest, EachIsAFailureThatNamesTheFile)
{
    const auto layout = [](const std::string& file) { loadLayout(file); };
    const auto picture = [](const std::string& file) { make<ImageView>(file); };
    // A cut picture still tells its size, so making the node is not enough to meet the damage;
    // taking a shot makes the frame need its pixels.
    const auto drawn = [this](const std::string& file) {
        currentSceneLayer()->addChild(make<ImageView>(file));
        stage.shot(folder / "shot.png");
    };
    const auto font = [](const std::string& file) { make<Text>("Lumbervale", file, 30); };
    const auto particles = [](const std::string& file) { Engine::ParticleSystem::create(file); };
    const auto effect = [](const std::string& file) { Director::get().audio().playEffect(file); };
    const auto music = [](const std::string& file) { Director::get().audio().playMusic(file, true); };
    // The layout itself loads, but its "door" is an image and not a button, so the failure comes
    // from asking for the child and must name both the file and the child.
    const auto node = [](const std::string& file) { loadLayout(file)->child<Button>("door"); };

    const struct {
        const char* file;
        // No value means that the file is never written; an empty string means a file that exists
        // with nothing in it.
        std::optional<std::string> content;
        std::function<void(const std::string&)> use;
        /// Names that the failure must hold besides the file's.
        std::vector<std::string> alsoNamed;
    } cases[] = {
        {"Missing.csb", std::nullopt, layout, {}},
        {"Words.csb", "These are no nodes.", layout, {}},
        {"Sizeless.csb", R"({"children": []})", layout, {"size"}},
        {"Unknown.csb", R"({"size": [9, 9], "children": [{"kind": "sprocket"}]})", layout, {"sprocket"}},
        {"Pictured.csb",
         R"({"size": [9, 9], "children": [{"kind": "image", "size": [9, 9], "anchor": [0, 0], "position": [0, 0],
             "picture": "Nowhere.png", "pictureRect": [0, 0, 9, 9]}]})",
         layout,
         {"Nowhere.png"}},
        {"Doorless.csb",
         R"({"size": [9, 9], "children": [{"kind": "image", "name": "door", "size": [9, 9],
             "anchor": [0, 0], "position": [0, 0]}]})",
         node,
         {"door"}},
        {"Missing.png", std::nullopt, picture, {}},
        {"Words.png", "These are no pixels.", picture, {}},
        {"Cut.png", cutPicture(), drawn, {}},
        {"Missing.ttf", std::nullopt, font, {}},
        {"Words.ttf", "These are no glyphs.", font, {}},
        {"Empty.ttf", "", font, {}},
        {"Missing.plist", std::nullopt, particles, {}},
        {"Words.plist", "These are no sparks.", particles, {}},
        {"Bare.plist", "<plist><dict></dict></plist>", particles, {"picture"}},
        {"Odd.plist", "<plist><dict><key>colour</key><real>1</real></dict></plist>", particles, {"colour"}},
        {"Missing.mp3", std::nullopt, effect, {}},
        {"Words.mp3", "These are no samples.", effect, {}},
        {"Empty.m4a", "", effect, {}},
        {"Missing.m4a", std::nullopt, music, {}},
        {"Words.m4a", "These are no samples.", music, {}},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.file);
        if (broken.content)
            write(broken.file, *broken.content);
        const auto failure = failureAfter([&] { broken.use(broken.file); });
        EXPECT_THAT(failure, HasSubstr(broken.file));
        for (const auto& name : broken.alsoNamed)
            EXPECT_THAT(failure, HasSubstr(name));
    }
    // Each failure came out through failureAfter(), so nothing may be left in the stage's list
    // after the whole table.
    EXPECT_THAT(stage.errors(), IsEmpty());
}

} // namespace
