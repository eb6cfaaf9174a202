#include "Classes/Platform/AppDelegate.h"
#include "Engine/Core/Director.h"
#include "Engine/Rendering/TextureCache.h"
#include "Engine/Storage/Files.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"

#include <fstream>

namespace {

using RendererTest = EngineTest;

// Once no node shows them, a file's picture stays loaded for a later return, but a text's picture never comes back.
TEST_F(RendererTest, KeepsOnlyThePicturesThatCanBeHandedOutAgain)
{
    auto& window = stage.host().window();
    const auto loaded = [&] {
        stage.step();
        window.capture();
        return window.renderer().loadedBytes();
    };
    const std::size_t before = loaded();

    const std::string file = "Hammer.jpg";
    const auto size = Engine::Image::measure(*Director::get().files().find(file));
    ASSERT_TRUE(size);
    auto* picture = add<Engine::ImageView>({100, 100, 200, 200});
    picture->loadTexture(file);
    auto* text = add<Engine::Text>({100, 400, 400, 100});
    text->setString("Merry Christmas");
    EXPECT_GT(loaded(), before + std::size_t{4} * size->first * size->second);

    picture->removeFromParent();
    text->removeFromParent();
    EXPECT_EQ(loaded(), before + std::size_t{4} * size->first * size->second);
}

// Every picture that the bake makes has a copy at half its pixels on each side, an odd side rounded up.
TEST(HalvedPicturesTest, EveryBakedPictureHasItsHalvedCopy)
{
    const auto resources = Engine::executableFolder() / "res";
    std::ifstream baked(resources / "baked.txt");
    int pictures = 0;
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
        EXPECT_EQ(halved->first, (whole->first + 1) / 2);
        EXPECT_EQ(halved->second, (whole->second + 1) / 2);
    }
    EXPECT_GT(pictures, 100);
}

// A window that shows fewer pixels than points draws the halved pictures, and one that shows more the whole ones, each
// decoded afresh when the choice changes; the texture keeps its size in points.
TEST_F(RendererTest, AWindowThatShowsFewerPixelsThanPointsDrawsTheHalvedPictures)
{
    const std::string file = "Hammer.jpg";
    const auto size = Engine::Image::measure(*Director::get().files().find(file));
    ASSERT_TRUE(size);
    auto* picture = add<Engine::ImageView>({100, 100, 200, 200});
    picture->loadTexture(file);
    const auto texture = Director::get().textures().get(file);

    auto& large = stage.host().window();
    const Size design = AppDelegate::DESIGN_SIZE;
    Engine::Window small("small", {design.width * 0.8f, design.height * 0.8f}, AppDelegate().surfaceAttributes(),
                         Engine::Window::Kind::Offscreen);
    const std::size_t whole = std::size_t{4} * size->first * size->second;
    const std::size_t halved = std::size_t{4} * ((size->first + 1) / 2) * ((size->second + 1) / 2);
    small.capture();
    EXPECT_EQ(small.renderer().loadedBytes(), halved);
    large.capture();
    EXPECT_EQ(large.renderer().loadedBytes(), whole);
    small.capture();
    EXPECT_EQ(small.renderer().loadedBytes(), halved);
    EXPECT_EQ(texture->size(), Size(size->first / Engine::Texture::DENSITY, size->second / Engine::Texture::DENSITY));
}

} // namespace
