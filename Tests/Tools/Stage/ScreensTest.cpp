#include "Tests/Support/GameTest.h"

#include "Engine/Storage/Disk.h"
#include "Tools/Stage/Screens/Screens.h"

#include <regex>
#include <set>

namespace {

/// Every class of the game that the game scene's stack can hold and that nothing derives from, found by what it is
/// declared to derive from, so that a new view cannot be missed.
std::set<std::string> everyView()
{
    // A `StandardView` derives from `ObjectLayer` unless it is given another base.
    std::set<std::string> views{"ObjectLayer", "StandardView"};
    std::map<std::string, std::pair<std::string, bool>> declared;
    const std::regex declaration(R"((?:class|struct) (\w+)( final)? : ([^{;]+)\{)");
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourcePath("Classes"))) {
        if (file.path().extension() != ".h")
            continue;
        const std::string text = Engine::Disk::read(file.path()).value();
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            declared[(*it)[1]] = {(*it)[3], (*it)[2].matched};
    }
    const std::regex word(R"(\w+)");
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, declaration] : declared) {
            const auto& bases = declaration.first;
            for (std::sregex_iterator base(bases.begin(), bases.end(), word), end; base != end; ++base) {
                if (base->str() != name && views.contains(base->str()) && views.insert(name).second)
                    grew = true;
            }
        }
    }
    std::set<std::string> finals;
    for (const auto& view : views) {
        if (declared.contains(view) && declared.at(view).second)
            finals.insert(view);
    }
    return finals;
}

// The spot and text sweeps go through the stage's list of screens, and fail on a view of it that does not come up:
// that list names each view of the game, and as a view.
TEST(Screens, TheStageNamesEveryViewOfTheGame)
{
    const auto views = everyView();
    ASSERT_THAT(views, Contains("HomeLayer"));
    ASSERT_THAT(views, Contains("LampInput"));
    ASSERT_THAT(views, Contains("ToasterDrawer"));
    // The shop's prompt lies over the view on top instead of joining the stack.
    const std::string laidOver = "StoreInput";
    ASSERT_THAT(views, Contains(laidOver));
    EXPECT_TRUE(Screens::all().contains(laidOver));
    std::set<std::string> onTheList{laidOver};
    for (const auto& [name, screen] : Screens::all()) {
        if (screen.isView)
            onTheList.insert(name);
    }
    std::vector<std::string> missing, notViews;
    std::ranges::set_difference(views, onTheList, std::back_inserter(missing));
    std::ranges::set_difference(onTheList, views, std::back_inserter(notViews));
    EXPECT_THAT(missing, IsEmpty()) << "views that the stage's list lacks";
    EXPECT_THAT(notViews, IsEmpty()) << "screens shown as views that are none";
}

} // namespace
