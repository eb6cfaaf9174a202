#include "Engine/Core/Director.h"
#include "Engine/Storage/Files.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"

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

} // namespace
