/*
 * Follows game progress from the CSV tables through the records that read and change their rows to
 * the hint chosen from them and the resets that clear them. Tables are read when the stage starts
 * and written back on a save, so tests that need their own rows quit the stage, write the files
 * into its data folder and restart. A restart after a change shows whether it reached the disk.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Records/Sentence.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace CsvConstants::FileName;

/// The text of the first row of a shipped table, with its line breaks.
std::string firstTextOf(const std::string& table)
{
    const auto text = Engine::Disk::read(sourcePath("Assets/Tables") / table).value();
    // Index 1 skips the key line, and then the id column. Splitting at each comma means that the
    // text itself must hold none.
    const auto row = Zelk::Common::splitString(Zelk::Common::splitString(text, "\n")[1], ",");
    // A table keeps a row on one line by writing a line break as a backslash and an n.
    return Zelk::Common::replaceString(row[1], "\\n", "\n");
}

TEST(TableCache, ReadsAndSavesTheHintAndStoryTablesOfTheDeviceLanguage)
{
    const struct {
        Language language;
        const char* hints;
        const char* story;
        bool savedAtStart;
    } languages[] = {
        {Language::Japanese, HINT, SENTENCE, true},
        {Language::English, EN_HINT, EN_SENTENCE, false},
        {Language::Korean, KOR_HINT, KOR_SENTENCE, false},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.hints);
        // Each language gets a stage of its own, so no table saved for one is found by the next.
        Stage stage({.language = l.language});
        const auto folder = stage.host().options.data;
        CsvManager::getInstance();
        // The Japanese hints are on the disk as soon as the manager exists, while the other
        // languages' hints wait for the first save.
        EXPECT_EQ(fs::exists(folder / l.hints), l.savedAtStart);
        EXPECT_EQ(fs::exists(folder / CONDITION), false);

        const auto hint = Hint::createWithId("3001");
        EXPECT_EQ(hint->getHintText(), firstTextOf(l.hints));
        EXPECT_EQ(hint->getHintId(), 3001);
        EXPECT_THAT(hint->getConditionIds(), ElementsAre("2010", "3001", "2002"));
        // Ids and keys pair up by position: 2010 is tested for isComplate, 3001 for isOpen and
        // 2002 for isComplate.
        EXPECT_THAT(hint->getConditionKeys(), ElementsAre("isComplate", "isOpen", "isComplate"));
        EXPECT_EQ(Sentence::createWithSentenceId("1")->getText(), firstTextOf(l.story));
        EXPECT_EQ(Sentence::createWithSentenceId("1")->getFileName(), "*****");

        complete(OPENING_SEEN);
        EXPECT_TRUE(fs::exists(folder / l.hints));
        EXPECT_TRUE(fs::exists(folder / CONDITION));
        // A save writes the hint table of the language in use and leaves out the other two.
        for (const auto* other : {HINT, EN_HINT, KOR_HINT}) {
            if (other != l.hints) {
                EXPECT_FALSE(fs::exists(folder / other)) << other;
            }
        }
    }
}

using RecordTest = GameTest;

// Records hold no state of their own that could drift apart: a change through one shows at once in
// another of the same id, because both work on the same table row.
TEST_F(RecordTest, RecordsOfOneIdAgreeAndAMissingRowReadsAsSet)
{
    const auto one = Item::createWithId("1001");
    const auto other = Item::createWithId("1001");
    EXPECT_FALSE(other->isGet());
    one->obtainItem();
    one->use();
    EXPECT_TRUE(other->isGet());
    EXPECT_TRUE(other->isUse());
    other->reset();
    EXPECT_FALSE(one->isGet());
    EXPECT_FALSE(one->isUse());
    one->obtainItem();
    EXPECT_TRUE(other->isGet());
    // The reset cleared both flags, so obtaining the item again does not bring back its earlier
    // use.
    EXPECT_FALSE(other->isUse());
    EXPECT_EQ(one->getItemId(), ITEM_BANK);

    // No condition row has this id. It reads as set, a reset cannot clear it, and setting it adds
    // no row, as the unchanged table text shows.
    const auto missing = Condition::createWithId("1999");
    EXPECT_TRUE(missing->isComplate());
    missing->reset();
    EXPECT_TRUE(missing->isComplate());
    const auto text = Condition::table()->toText();
    missing->complate();
    EXPECT_EQ(Condition::table()->toText(), text);

    // Nothing reaches the disk before the next save.
    const auto folder = stage.host().options.data;
    EXPECT_FALSE(fs::exists(folder / ITEM));
    CsvManager::getInstance()->saveAll();
    // The line break in front ties the match to the start of a row. Here 1001 is got (1) and not
    // used (0).
    EXPECT_THAT(Engine::Disk::read(folder / ITEM).value(), testing::HasSubstr("\n1001,1,0\n"));
}

class HintChoiceTest : public GameTest {
protected:
    /// Replaces the hint table with these rows, after the key line of the shipped one.
    void hints(const std::string& rows)
    {
        // The game must be down while the file is replaced, because the table is read only at a
        // start. The stage plays in English, hence EN_HINT.
        stage.quit();
        std::ofstream(stage.host().options.data / EN_HINT) << "id,text,fileName,conditionId,conditionKey,isOpen\n"
                                                           << rows;
        stage.restart();
    }

    std::string chosen() { return ProgressManager::getInstance()->getHint()->getHintText(); }
};

// Each id in a hint's conditionId is tested with the key at the same position in conditionKey. One
// entry that holds is enough to pass the hint over, and the search goes on to the next row.
TEST_F(HintChoiceTest, TheFirstHintThatNoEntryPassesOverIsChosen)
{
    hints("3001,door,,2005|1001,isComplate|isGet,0\n"
          "3002,bank,,1001|3001,isUse|isOpen,0\n"
          "3003,bread,,1002,isSomethingElse,0\n"
          // As a saved table may, this one ends in a line break, which reads as a last row without an id.
          "3004,last,,2006,isComplate,0\n");
    EXPECT_EQ(chosen(), "door");
    // With the bank got, 1001|isGet holds and row 3001 is passed over, though its condition 2005
    // is not set. Row 3002 asks for the bank's use, so it is chosen.
    holding({ITEM_BANK});
    EXPECT_EQ(chosen(), "bank") << "a got item passes the first over";
    ProgressManager::getInstance()->getCondition(DOOR_UNLOCKED)->complate();
    EXPECT_EQ(chosen(), "bank") << "a condition that holds is enough on its own";
    used({ITEM_BANK});
    EXPECT_EQ(chosen(), "bread");
    // Only the use is set here, not the get, so an unknown key such as isSomethingElse must be
    // reading the use flag.
    Item::createWithId("1002")->use();
    EXPECT_EQ(chosen(), "last") << "any key but isGet means used";
    complete(DOOR_OPENED);
    EXPECT_EQ(chosen(), "last") << "when all are passed over, the last is chosen";
}

// Each entry names a row that holds nothing in its own table. Read in another, which has no such row, it would hold.
TEST_F(HintChoiceTest, AnEntryBelow2000IsAnItemBelow3000AConditionAndFrom3000AHint)
{
    stage.quit();
    const auto folder = stage.host().options.data;
    const auto shipped = [](const char* table) {
        return Engine::Disk::read(sourcePath("Assets/Tables") / table).value();
    };
    // The line break in front keeps the added row from running on from the last shipped one.
    std::ofstream(folder / ITEM) << shipped(ITEM) << "\n1999,0,0";
    std::ofstream(folder / CONDITION) << shipped(CONDITION) << "\n2000,0\n2999,0";
    stage.restart();

    // Read as a condition, 1999 would have no row and so would hold, and "last" would be chosen.
    // As an item it has a row with zeros, so "named" stays. The last entry, 3000, names the very
    // row it stands in.
    for (const auto* entry : {"1999,isUse", "2000,isComplate", "2999,isComplate", "3000,isOpen"}) {
        hints(std::string("3000,named,,") + entry + ",0\n3001,last,,2005,isComplate,0");
        EXPECT_EQ(chosen(), "named") << entry;
    }
}

TEST_F(HintChoiceTest, AnOpenedHintPassesOverTheHintsThatNameIt)
{
    // Row 3001 names itself, so it gives way to the next hint as soon as it has been opened.
    hints("3001,first,,3001,isOpen,0\n"
          "3002,second,,2005,isComplate,0");
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_NE(stage.find("HintViewLayer.csb"), nullptr);
    EXPECT_TRUE(Hint::createWithId("3001")->isOpen());
    EXPECT_EQ(chosen(), "second");
    // Giving a hint also saves it: the last column of its row turns from 0 to 1 on the disk
    // without a separate save.
    EXPECT_THAT(Engine::Disk::read(stage.host().options.data / EN_HINT).value(),
                testing::HasSubstr("3001,first,,3001,isOpen,1"));

    // A hint that does not name itself is shown again, and saved again.
    fs::remove(stage.host().options.data / EN_HINT);
    ProgressManager::getInstance()->provideIncentive();
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_TRUE(Hint::createWithId("3002")->isOpen());
    EXPECT_EQ(chosen(), "second");
    // The file was removed before the last two calls, so finding it here means that they wrote it
    // anew.
    EXPECT_TRUE(fs::exists(stage.host().options.data / EN_HINT));
}

TEST_F(HintChoiceTest, OddTablesGiveADefinedHint)
{
    // An empty entry names no row, which holds; a short key list tests use.
    hints("3001,empty,,,,0\n"
          "3002,short keys,,1001|1002,isGet,0\n"
          "3003,last,,2005,isComplate,0");
    // Row 3002 has two ids but one key. Item 1001 is tested for isGet, and 1002, left without a
    // key, for its use.
    EXPECT_EQ(chosen(), "short keys");
    used({ITEM_BREAD});
    EXPECT_EQ(chosen(), "last");

    // With no rows at all, the choice is a hint with an empty text.
    Hint::table()->resetValue();
    EXPECT_EQ(chosen(), "");
    hints("3001,only,,2005,isComplate,0");
    // The only row is passed over, but as the last one it is still chosen.
    ProgressManager::getInstance()->getCondition(DOOR_UNLOCKED)->complate();
    EXPECT_EQ(chosen(), "only");
}

using ResetTest = GameTest;

TEST_F(ResetTest, ANewGameClearsEveryRowOfThisLanguageAndTheCounters)
{
    stage.quit();
    // Marks hints as opened in a table that the English game does not use, so that a reset
    // reaching it would change its bytes.
    const auto japanese = Zelk::Common::replaceString(Engine::Disk::read(sourcePath("Assets/Tables") / HINT).value(),
                                                      "isComplate,0\n", "isComplate,1\n");
    std::ofstream(stage.host().options.data / HINT) << japanese;
    stage.restart();

    completed({OPENING_SEEN, ESCAPED, CANNON_FIRED_2});
    holding({ITEM_BANK, ITEM_GUN});
    used({ITEM_BREAD});
    ProgressManager::getInstance()->provideIncentive();
    DataManager::getInstance()->saveTime(100);
    DataManager::getInstance()->saveTouchCount(50);
    DataManager::getInstance()->saveHintCount(3);
    // The lamp bars are static and outlive a stage, so they are moved off their default to show
    // that the reset puts them back.
    LampInput::currentBarList = {};

    ProgressManager::getInstance()->resetAllData();
    for (const auto& table : {Hint::table(), Item::table(), Condition::table()}) {
        for (const auto& row : table->getRows()) {
            // Column 0 is the id. Of the others, only those whose key starts with "is" are flags
            // that a reset must clear; texts and condition lists stay.
            for (std::size_t column = 1; column < row.size(); ++column) {
                if (table->getKeys()[column].starts_with("is")) {
                    EXPECT_EQ(row[column], "0") << row.front();
                }
            }
        }
    }
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    // Unlike the time and the touches, the hint count is kept through a new game.
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 3);
    EXPECT_EQ(LampInput::currentBarList, LampInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(Engine::Disk::read(stage.host().options.data / HINT), japanese) << "another language's hints stay";
    stage.restart();
    EXPECT_FALSE(isComplete(ESCAPED));
    EXPECT_FALSE(isGot(ITEM_BANK));
}

TEST_F(ResetTest, TheSecondRoundStartsAfreshButKeepsTheFirst)
{
    completed({OPENING_SEEN, ESCAPED, REINDEER_RETURNED, FIREPLACE_UNLOCKED_2, CANNON_FIRED_2, DOOR_OPENED});
    for (const auto item :
         {ITEM_BANK, ITEM_SANTAS_MATCH_STICK, ITEM_CORK, ITEM_COIN_2, GINGER_IN_FIREPLACE, GINGER_ON_TRAIN})
        Item::createWithId(std::to_string(item))->obtainItem();
    // The cork is both got and used, so the check below covers the clearing of both flags.
    Item::createWithId(std::to_string(ITEM_CORK))->use();

    ProgressManager::getInstance()->resetGingerBread();
    // These belong to the first round and must outlast the reset, while the conditions and items
    // checked as false have to be earned again.
    for (const auto condition : {OPENING_SEEN, ESCAPED, DOOR_OPENED})
        EXPECT_TRUE(isComplete(condition)) << condition;
    for (const auto condition : {REINDEER_RETURNED, FIREPLACE_UNLOCKED_2, CANNON_FIRED_2})
        EXPECT_FALSE(isComplete(condition)) << condition;
    for (const auto item : {ITEM_BANK, ITEM_SANTAS_MATCH_STICK})
        EXPECT_TRUE(isGot(item)) << item;
    for (const auto item : {ITEM_CORK, ITEM_COIN_2, GINGER_IN_FIREPLACE, GINGER_ON_TRAIN}) {
        EXPECT_FALSE(isGot(item)) << item;
        EXPECT_FALSE(isUsed(item)) << item;
    }
    stage.restart();
    EXPECT_FALSE(isComplete(CANNON_FIRED_2)) << "saved";
}

} // namespace
