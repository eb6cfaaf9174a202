/*
 * Opens every registered screen in three languages and looks at each visible, non-empty text for
 * missing glyphs and for lines that outgrow their room.
 */
#include "Tests/Support/GameTest.h"

#include "Engine/Core/Director.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Widgets/Text.h"
#include "Tools/Stage/Screens/Screens.h"

using TextsTest = GameTest;

// Every text that any screen shows, in each language, has its glyphs in the fonts and fits the room that its
// layout keeps for it.
TEST_F(TextsTest, EveryScreenShowsItsTextsWholeInEveryLanguage)
{
    // Faults are gathered rather than checked one by one, so a single run names all of them.
    std::vector<std::string> faults;
    std::size_t checked = 0;
    for (const auto language : {Language::Japanese, Language::English, Language::Korean}) {
        stage.host().options.language = language;
        for (const auto& [screenName, screen] : Screens::all()) {
            // A plain reference for the lambda below, as C++17 does not let a lambda capture a
            // structured binding.
            const std::string& name = screenName;
            stage.restart();
            stage.open(name);
            // Gives each screen time to show its texts before they are looked at.
            stage.wait(screen.needsGameScene ? 0.5 : 3);
            Engine::Director::get().scene()->forEachNode([&](Node& node) {
                const auto* text = dynamic_cast<const Text*>(&node);
                if (!text || !text->isVisibleWithAncestors() || text->getString().empty())
                    return;
                ++checked;
                const std::string where = std::string(Engine::codeOf(language)) + " " + name + " " + text->getName()
                    + " \"" + text->getString() + "\"";
                const auto missing = Engine::Director::get().fonts().missingGlyphs(text->getString(), text->getStyle());
                if (!missing.empty())
                    faults.push_back(where + " lacks " + missing);
                const auto room = text->getRoom();
                const Size size = text->getTextSize();
                // Texts without a set room are not measured, and one unit of overrun is allowed.
                if (room && (size.width > room->width + 1 || size.height > room->height + 1))
                    faults.push_back(where + " is clipped");
            });
        }
    }
    // Without this, a run that met no text at all would pass.
    EXPECT_GT(checked, 0U);
    EXPECT_THAT(faults, IsEmpty());
}
