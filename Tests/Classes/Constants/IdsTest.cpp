#include "Tests/Support/GameTest.h"

#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Records/Hint.h"
#include "Engine/Storage/Disk.h"
#include "Engine/Storage/Files.h"

#include <numeric>
#include <optional>
#include <regex>
#include <set>

namespace {

/// Where an id is declared in `Ids.h`: the section names its round.
enum class Section { FirstRound, SecondRound, Gingerbread };

struct Id {
    std::string name;
    int value;
    bool isItem;
    Section section;
};

/// Every id that `Ids.h` names, but "no item".
std::vector<Id> everyId()
{
    static const std::regex ENUMERATOR(R"(^\s*(\w+) = (\d+),)");
    std::vector<Id> ids;
    std::istringstream code(Engine::Disk::read(sourcePath("Classes/Constants/Ids.h")).value());
    bool isItem = false;
    auto section = Section::FirstRound;
    std::smatch match;
    for (std::string line; std::getline(code, line);) {
        if (line.starts_with("enum ")) {
            isItem = line.find("ItemType") != std::string::npos;
            section = Section::FirstRound;
        } else if (line.find("// The second round") != std::string::npos) {
            section = Section::SecondRound;
        } else if (line.find("// The gingerbread men") != std::string::npos) {
            section = Section::Gingerbread;
        } else if (std::regex_search(line, match, ENUMERATOR) && match.str(1) != "ITEM_NONE") {
            ids.push_back({match.str(1), std::stoi(match.str(2)), isItem, section});
        }
    }
    return ids;
}

std::vector<int> valuesOf(const std::vector<Id>& ids, bool items)
{
    std::vector<int> values;
    for (const auto& id : ids) {
        if (id.isItem == items)
            values.push_back(id.value);
    }
    return values;
}

/// The ids of a shipped table's rows, in file order.
template <class T>
std::vector<int> rowsOf()
{
    std::vector<int> rows;
    for (const auto& record : T::createAll())
        rows.push_back(std::stoi(record->getId()));
    return rows;
}

class IdsTest : public GameTest {
protected:
    void SetUp() override
    {
        ids = everyId();
        const auto sectionOf = [this](const std::string& name) {
            const auto id = std::ranges::find(ids, name, &Id::name);
            return id == ids.end() ? std::optional<Section>() : id->section;
        };
        // The reading finds both enumerations and their sections.
        ASSERT_EQ(sectionOf("OPENING_SEEN"), Section::FirstRound);
        ASSERT_EQ(sectionOf("FIREPLACE_UNLOCKED_2"), Section::SecondRound);
        ASSERT_EQ(sectionOf("ITEM_BANK"), Section::FirstRound);
        ASSERT_EQ(sectionOf("ITEM_CORK"), Section::SecondRound);
        ASSERT_EQ(sectionOf("GINGER_ON_TRAIN"), Section::Gingerbread);
    }

    std::vector<Id> ids;
};

// A record is found at the position that its id gives, so each table runs without a gap from the first id to the
// last, and holds no row beyond them.
TEST_F(IdsTest, EachTableRunsWithoutAGapFromItsFirstIdToItsLast)
{
    for (const auto& [items, rows] : {std::pair{false, rowsOf<Condition>()}, std::pair{true, rowsOf<Item>()}}) {
        const auto values = valuesOf(ids, items);
        ASSERT_THAT(rows, Not(IsEmpty()));
        std::vector<int> expected(std::ranges::max(values) - std::ranges::min(values) + 1);
        std::iota(expected.begin(), expected.end(), std::ranges::min(values));
        EXPECT_EQ(rows, expected) << (items ? "Item.csv" : "Condition.csv") << " holds " << rows.size() << " rows from "
                                  << rows.front() << " to " << rows.back() << ", the ids run from " << expected.front()
                                  << " to " << expected.back();
    }
}

// A new game of the second round clears exactly the ids of its sections, and the reindeer's return.
TEST_F(IdsTest, TheSecondRoundClearsTheIdsOfItsSections)
{
    for (const auto& condition : Condition::createAll())
        condition->complate();
    for (const auto& item : Item::createAll()) {
        item->obtainItem();
        item->use();
    }
    ProgressManager::getInstance()->resetGingerBread();

    std::vector<std::string> wrong;
    for (const auto& id : ids) {
        const bool cleared =
            id.isItem ? !isGot(static_cast<ItemType>(id.value)) : !isComplete(static_cast<ConditionType>(id.value));
        const bool ofSecondRound = id.section != Section::FirstRound || id.value == REINDEER_RETURNED;
        if (cleared != ofSecondRound)
            wrong.push_back(id.name + (cleared ? " cleared" : " kept"));
    }
    EXPECT_THAT(wrong, IsEmpty());
}

// Each item of the bar has a picture of its own and its icon, shipped; each gingerbread man the picture that they
// share; and every item picture drawn belongs to one of them.
TEST_F(IdsTest, EveryItemHasItsPictureAndEveryPictureItsItem)
{
    auto* items = ItemManager::getInstance();
    std::set<std::string> named;
    for (const auto& id : ids) {
        if (!id.isItem)
            continue;
        const auto picture = items->getItemFileName(static_cast<ItemType>(id.value));
        named.insert(picture);
        const bool isGingerbread = id.section == Section::Gingerbread;
        EXPECT_EQ(picture == "bonus.jpg", isGingerbread) << id.name << " " << picture;
        // The close-up shows the picture, the bar its icon.
        EXPECT_TRUE(Director::get().files().find(picture)) << id.name << " " << picture;
        EXPECT_TRUE(isGingerbread || Director::get().files().find(picture + ".png")) << id.name << " " << picture;
    }

    static const std::regex DRAWN(R"re(data-picture="([^"]+)")re");
    const auto drawing = Engine::Disk::read(sourcePath("Assets/Art/Items/Pictures.svg")).value();
    std::set<std::string> drawn;
    for (std::sregex_iterator it(drawing.begin(), drawing.end(), DRAWN), end; it != end; ++it)
        drawn.insert(it->str(1));
    EXPECT_EQ(drawn, named);
}

// A hint is passed over by the states that it names; a state without an id would keep it up forever.
TEST_F(IdsTest, EveryIdThatAHintNamesIsAnIdOrAHintInEachLanguage)
{
    std::set<int> known;
    for (const auto& id : ids)
        known.insert(id.value);
    for (const auto language : {Language::Japanese, Language::English, Language::Korean}) {
        stage.host().options.language = language;
        stage.restart();
        const auto hints = Hint::createAll();
        ASSERT_THAT(hints, Not(IsEmpty()));
        std::set<int> named;
        for (const auto& hint : hints) {
            known.insert(hint->getHintId());
            for (const auto& id : hint->getConditionIds())
                named.insert(std::stoi(id));
        }
        for (const int id : named)
            EXPECT_TRUE(known.contains(id)) << Engine::codeOf(language) << " names " << id;
    }
}

} // namespace
