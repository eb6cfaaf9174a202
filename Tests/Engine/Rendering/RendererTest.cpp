/*
 * Checks which pictures the renderer holds in memory, in which of two sizes, and which it skips
 * because something opaque covers them. The first tests go through scene nodes: a window captures
 * a frame, and its renderer's loadedBytes() is compared with four bytes for each pixel of the
 * measured files. The later ones hand draw lists straight to a renderer, then compare the pixels
 * read back and count how often a picture's pixels were made. One test between them draws nothing
 * and only measures the baked files on disk.
 */
#include "Engine/Rendering/Renderer.h"
#include "Classes/Platform/AppDelegate.h"
#include "Engine/Core/Director.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/TextureCache.h"
#include "Engine/Storage/Files.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using Engine::Color, Engine::DrawList, Engine::Rect, Engine::Transform;
using RendererTest = EngineTest;

// Once no node shows them, a file's picture stays loaded for a later return, but a text's picture never comes back.
TEST_F(RendererTest, KeepsOnlyThePicturesThatCanBeHandedOutAgain)
{
    auto& window = stage.host().window();
    // Loading happens as a frame is drawn, so the scene is stepped and captured before the count
    // is read.
    const auto loaded = [&] {
        stage.step();
        window.capture();
        return window.renderer().loadedBytes();
    };
    // The stage's own scene may already show something, so later counts are compared with this
    // one.
    const std::size_t before = loaded();

    const std::string file = "Hammer.jpg";
    // Measures the file that the texture is really decoded from, which for this window is the
    // halved copy, so that the bytes worked out from it match the bytes loaded.
    const auto size = Engine::Image::measure(*Director::get().textures().decodedFrom(file));
    ASSERT_TRUE(size);
    auto* picture = add<Engine::ImageView>({100, 100, 200, 200});
    picture->loadTexture(file);
    auto* text = add<Engine::Text>({100, 400, 400, 100});
    text->setString("Merry Christmas");
    // Strictly more than the file's picture alone, which proves that the text's picture is loaded
    // too and gives its removal below something to show.
    EXPECT_GT(loaded(), before + std::size_t{4} * size->first * size->second);

    picture->removeFromParent();
    text->removeFromParent();
    // Exact equality checks both halves of the rule at once: the text's bytes are gone, and the
    // file's are still there though no node shows it.
    EXPECT_EQ(loaded(), before + std::size_t{4} * size->first * size->second);
}

// A picture that no node shows gives up its place before a new one would take the loaded pictures over the budget.
TEST_F(RendererTest, UnusedPicturesMakeRoomForNewOnes)
{
    // The largest pictures, enough of them to pass the budget.
    std::vector<std::pair<std::uintmax_t, std::string>> largest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::executableFolder() / "res")) {
        const auto size = Engine::Image::measure(entry.path());
        // Files that are no pictures have no size and drop out here. The halved copies are left
        // out because the sharp window below draws the whole ones, and the sums must be of what it
        // loads.
        if (size && entry.path().parent_path().filename() != Engine::TextureCache::HALVED_FOLDER)
            largest.emplace_back(std::uintmax_t{4} * size->first * size->second, entry.path().filename().string());
    }
    // Largest first, so that largest[0] is an upper limit for the bytes of each picture that
    // follows.
    std::ranges::sort(largest, std::greater{});
    // A window sharp enough for the whole pictures.
    const Size design = AppDelegate::DESIGN_SIZE;
    Engine::Window window("sharp", {design.width * 1.25f, design.height * 1.25f}, AppDelegate().surfaceAttributes(),
                          Engine::Window::Kind::Offscreen);
    // This window's renderer has drawn nothing yet, so its totals are compared exactly, without a
    // starting count to subtract.
    const auto loaded = [&] {
        stage.step();
        window.capture();
        return window.renderer().loadedBytes();
    };

    auto* spare = add<Engine::ImageView>({0, 0, 100, 100});
    spare->loadTexture(largest[0].second);
    EXPECT_EQ(loaded(), largest[0].first);
    spare->removeFromParent();
    // Leaving the scene is not enough to unload a picture: with room in the budget, its bytes
    // stay.
    EXPECT_EQ(loaded(), largest[0].first);

    std::size_t shown = 0;
    // Stops once the shown pictures and the unused spare no longer fit together. With a budget of
    // 100 and pictures of 30 each, shown grows to 90 and the loop ends, as 90 + 30 passes 100. The
    // shown ones alone stay within the budget, since none is larger than largest[0].
    for (std::size_t next = 1; shown + largest[0].first <= Engine::Renderer::LOADED_BUDGET; ++next) {
        // Ends the test with a clear failure if the folder has too few pictures, where the next
        // line would read past the end of the vector.
        ASSERT_LT(next, largest.size());
        // Side by side, as an opaque picture hides one wholly beneath it.
        const std::size_t column = next % 5, row = next / 5;
        // Cells of 120 points hold pictures of 100, so none touches another: picture 7 goes to
        // column 2, row 1, at (240, 120).
        const auto x = static_cast<float>(column * 120), y = static_cast<float>(row * 120);
        add<Engine::ImageView>({x, y, 100, 100})->loadTexture(largest[next].second);
        shown += largest[next].first;
    }
    // The spare's bytes must be missing from the total, while each picture still shown is counted.
    EXPECT_EQ(loaded(), shown);
}

// Every picture that the bake makes has a copy at half its pixels on each side, an odd side rounded up.
TEST(HalvedPicturesTest, EveryBakedPictureHasItsHalvedCopy)
{
    const auto resources = Engine::executableFolder() / "res";
    std::ifstream baked(resources / "baked.txt");
    int pictures = 0;
    // Each line is a path relative to the resource folder. If the list cannot be opened, the loop
    // runs no turn and the count after it fails the test.
    for (std::string line; std::getline(baked, line);) {
        const std::filesystem::path file = line;
        if (file.extension() == ".csb" || file.parent_path().filename() == Engine::TextureCache::HALVED_FOLDER)
            continue;
        SCOPED_TRACE(line);
        ++pictures;
        const auto whole = Engine::Image::measure(resources / file);
        const auto halved = Engine::Image::measure(resources / file.parent_path() / Engine::TextureCache::HALVED_FOLDER
                                                   / file.filename());
        ASSERT_TRUE(whole && halved);
        // Adding one before the whole-number division rounds up: 9 pixels become 5, while 8 stay
        // at 4.
        EXPECT_EQ(halved->first, (whole->first + 1) / 2);
        EXPECT_EQ(halved->second, (whole->second + 1) / 2);
    }
    EXPECT_GT(pictures, 100);
}

// A window that shows one pixel a point or fewer draws the halved pictures, and a sharper one the whole ones, each
// decoded afresh when the choice changes; the texture keeps its size in points.
TEST_F(RendererTest, AWindowOfAtMostAPixelAPointDrawsTheHalvedPictures)
{
    const std::string file = "Hammer.jpg";
    // Measures the whole file, not the copy that a window would choose, because both expected byte
    // counts are worked out from it.
    const auto size = Engine::Image::measure(*Director::get().files().find(file));
    ASSERT_TRUE(size);
    auto* picture = add<Engine::ImageView>({100, 100, 200, 200});
    picture->loadTexture(file);
    const auto texture = Director::get().textures().get(file);

    const Size design = AppDelegate::DESIGN_SIZE;
    const auto window = [&](const char* name, float scale) {
        return std::make_unique<Engine::Window>(name, Size{design.width * scale, design.height * scale},
                                                AppDelegate().surfaceAttributes(), Engine::Window::Kind::Offscreen);
    };
    auto& exact = stage.host().window();
    const auto small = window("small", 0.8f), sharp = window("sharp", 1.25f);
    const std::size_t whole = std::size_t{4} * size->first * size->second;
    const std::size_t halved = std::size_t{4} * ((size->first + 1) / 2) * ((size->second + 1) / 2);
    // Neighbouring turns want different copies, so each turn changes the choice, in both
    // directions. The window of exactly one pixel a point stands on the boundary and counts with
    // the halved side.
    const std::pair<Engine::Window*, std::size_t> turns[] = {
        {small.get(), halved}, {sharp.get(), whole}, {&exact, halved}, {sharp.get(), whole}, {small.get(), halved}};
    for (const auto& [shown, loaded] : turns) {
        SCOPED_TRACE(shown == sharp.get() ? "sharp" : shown == small.get() ? "small" : "one pixel a point");
        shown->capture();
        EXPECT_EQ(shown->renderer().loadedBytes(), loaded);
    }
    // The size in points comes from the whole picture's pixels, even though the last window drew
    // the halved copy.
    EXPECT_EQ(texture->size(), (Size{size->first / Engine::Texture::DENSITY, size->second / Engine::Texture::DENSITY}));
}

constexpr Engine::Size SIZE{16, 16};
constexpr Color RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};
/// Where the picture underneath lies.
constexpr Rect UNDER{4, 4, 8, 8};

/// A picture of one colour, that counts how often its pixels are made.
struct Picture {
    // The maker holds this object's address to count into it, so a Picture must stay where it was
    // built for as long as its texture may be drawn. The opaque flag is handed on as given, not
    // worked out from the colour's alpha.
    Picture(Color color, bool opaque)
        : texture(std::make_shared<Engine::Texture>("picture", Engine::Size{8, 8}, [this, color, opaque] {
            ++made;
            return Engine::Image{2,
                                 2,
                                 {color.r, color.g, color.b, color.a, color.r, color.g, color.b, color.a, color.r,
                                  color.g, color.b, color.a, color.r, color.g, color.b, color.a},
                                 opaque};
        }))
    {
    }

    int made = 0;
    std::shared_ptr<Engine::Texture> texture;
};

class HiddenPictureTest : public testing::Test {
protected:
    // Draws the list and returns the frame's pixels, so that two lists can be compared by what
    // they paint.
    Engine::Image draw(const DrawList& list)
    {
        renderer.draw(list, viewport);
        return renderer.readPixels(viewport);
    }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // renderer is built and until after it is gone.
    Engine::Window window{"test", SIZE, AppDelegate().surfaceAttributes(), Engine::Window::Kind::Offscreen};
    Engine::Renderer renderer;
    Engine::Viewport viewport{SIZE, SIZE};
};

TEST_F(HiddenPictureTest, APictureThatAnOpaqueRectangleDrawnLaterHidesWholeIsNeitherLoadedNorDrawn)
{
    const struct {
        const char* what;
        // Takes the list as an argument so that the same cover can be drawn both over the picture
        // and alone.
        std::function<void(DrawList&, Picture& opaque, Picture& withAlpha)> cover;
        bool hidden;
    } cases[] = {
        {"the same place", [](auto& list, auto& opaque, auto&) { list.addPicture({}, UNDER, opaque.texture, {}); },
         true},
        {"a larger place",
         [](auto& list, auto& opaque, auto&) {
             list.addPicture({}, {2, 2, 12, 12}, opaque.texture, {});
         },
         true},
        {"flat colour",
         [](auto& list, auto&, auto&) {
             list.addRect({}, {0, 0, 16, 16}, BLUE);
         },
         true},
        {"a part of it",
         [](auto& list, auto& opaque, auto&) {
             // Covers x from 5 to 12 while the picture underneath starts at 4, so one column of it
             // still shows.
             list.addPicture({}, {5, 4, 7, 8}, opaque.texture, {});
         },
         false},
        {"a see-through tint",
         [](auto& list, auto& opaque, auto&) {
             list.addPicture({}, {0, 0, 16, 16}, opaque.texture, {0, 0, 255, 128});
         },
         false},
        {"a picture with an alpha channel",
         [](auto& list, auto&, auto& withAlpha) {
             list.addPicture({}, {0, 0, 16, 16}, withAlpha.texture, {});
         },
         false},
        {"a turned square around it",
         [](auto& list, auto& opaque, auto&) {
             const float side = 9;
             // The square's corners land at about (8, 1.6), (14.4, 8), (8, 14.4) and (1.6, 8). Its
             // bounding box holds the picture underneath, but that picture's corner (4, 4) lies
             // outside the slanted edge and shows, so comparing bounding boxes would hide too
             // much.
             const Transform turned{{0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {8, 8 - side * 0.7071f}};
             list.addPicture(turned, {0, 0, side, side}, opaque.texture, {});
         },
         false},
        {"a clip",
         [](auto& list, auto& opaque, auto&) {
             // The picture spans the whole frame but is cut by the strip from x = 6 to 10, so its
             // own rectangle does not tell what it hides.
             list.clip(
                 [&] {
                     list.addRect({}, {6, 0, 4, 16}, Engine::Colors::WHITE);
                 },
                 false,
                 [&] {
                     list.addPicture({}, {0, 0, 16, 16}, opaque.texture, {});
                 });
         },
         false},
    };
    for (const auto& cover : cases) {
        SCOPED_TRACE(cover.what);
        // New pictures for each case, so that the counts start at zero and no earlier case has
        // loaded them.
        Picture under(RED, true), opaque(BLUE, true), withAlpha({0, 0, 128, 128}, false);
        DrawList list, withoutUnder;
        list.addPicture({}, UNDER, under.texture, {});
        cover.cover(list, opaque, withAlpha);
        cover.cover(withoutUnder, opaque, withAlpha);

        const auto frame = draw(list);
        EXPECT_EQ(under.made, cover.hidden ? 0 : 1);
        // Where the cover does not hide it, it shows.
        EXPECT_EQ(frame.pixels == draw(withoutUnder).pixels, cover.hidden);
    }
}

// Pictures from files that a frame shows for the first time are decoded together, each once, but not one hidden
// under an opaque picture that is loaded already.
TEST_F(HiddenPictureTest, NewPicturesFromFilesAreEachMadeOnceAndOneUnderAnOpaqueOneNever)
{
    Picture over(BLUE, true), under(RED, true), left(RED, true), right(RED, false);
    for (const auto* picture : {&over, &under, &left, &right})
        picture->texture->setFromFile(true);
    DrawList cover, list, withoutUnder;
    cover.addPicture({}, {2, 2, 12, 12}, over.texture, {});
    list.addPicture({}, UNDER, under.texture, {});
    // Both lists get the same three pictures, side by side, and differ only in the one underneath.
    for (auto* drawn : {&list, &withoutUnder}) {
        drawn->addPicture({}, {0, 0, 2, 16}, left.texture, {});
        drawn->addPicture({}, {14, 0, 2, 16}, right.texture, {});
        drawn->addPicture({}, {2, 2, 12, 12}, over.texture, {});
    }

    // The opaque flag arrives only with the image that the maker returns, so the cover is drawn by
    // itself first to have it loaded when the full list comes.
    draw(cover);
    const auto first = draw(list);
    // Repeated frames must neither change the picture nor make any pixels again, which the counts
    // below check.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(draw(list).pixels, first.pixels);
    EXPECT_EQ(first.pixels, draw(withoutUnder).pixels);
    EXPECT_EQ(under.made, 0);
    for (const auto* shown : {&over, &left, &right})
        EXPECT_EQ(shown->made, 1);
}

} // namespace
