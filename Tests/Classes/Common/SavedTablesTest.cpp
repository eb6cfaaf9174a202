/*
 * Checks that saved progress survives stopped and failed saves, damaged files and leftovers in the
 * data folder. The tests change conditions, items and hints through their managers, save the three
 * tables together, and then compare the files with the tables in memory or restart the game and
 * ask the managers what is left. The tables of conditions and items stand or fall as a pair, since
 * one without the other would be progress that never happened. The hint table can be lost alone.
 * Most tests write the folder's files themselves, and do so before the restart that is to read
 * them.
 */
#include "Classes/Common/SavedTables.h"
#include "Classes/Manager/DataManager.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Stops.h"

namespace {

namespace fs = std::filesystem;
using namespace CsvConstants::FileName;
using Texts = SavedTables::Texts;
using namespace Stops;

class SavedTablesTest : public GameTest {
protected:
    fs::path folder() { return stage.host().options.data; }

    /// The tables as the game holds them in memory.
    static Texts inMemory()
    {
        Texts tables;
        for (const auto* name : {CONDITION, ITEM, EN_HINT})
            tables[name] = CsvManager::getInstance()->getCsvData(name)->toText();
        return tables;
    }

    /// The saved tables as a fresh start loads them, after it has finished what a stop cut short.
    static Texts asLoadedAfterRestart()
    {
        // A new SavedTables reads what is in the folder, independently of the tables the running
        // game holds in memory.
        SavedTables restarted;
        Texts tables;
        for (const auto* name : {CONDITION, ITEM, EN_HINT})
            tables[name] = restarted.load(name)->toText();
        return tables;
    }
};

} // namespace

TEST_F(SavedTablesTest, ASaveStoppedOrFailedAtAnyFileOperationLeavesTheOldTablesOrTheNew)
{
    complete(OPENING_SEEN);
    ASSERT_FALSE(isGot(ITEM_BANK));
    CsvManager::getInstance()->saveAll();
    // `before` holds the files, to put the folder back ahead of each attempt, and `old` the tables
    // in memory, to compare with. Both are taken right after a save, so they describe the same
    // progress.
    const Texts before = filesIn(folder());
    const Texts old = inMemory();

    // One save that changes all three tables.
    ProgressManager::getInstance()->getCondition(DOOR_UNLOCKED)->complate();
    ItemManager::getInstance()->getItem(ITEM_BANK)->obtainItem();
    ProgressManager::getInstance()->getHint()->releaseHint();
    const Texts fresh = inMemory();
    // If a table were the same before and after, the checks below could not tell an old file from
    // a new one.
    for (const auto& [name, text] : fresh)
        ASSERT_NE(text, old.at(name)) << name;

    // Three rounds are run: stopped, failed, and failed then saved again. A save that was stopped
    // has nobody left to try again, so that pair is skipped.
    for (const bool stop : {true, false}) {
        for (const bool retry : {false, true}) {
            if (stop && retry)
                continue;
            // Any value but Completed will do here, as it only lets the loop below begin.
            Ending ending = Failed;
            const auto save = [retry] {
                CsvManager::getInstance()->saveAll();
                // The game saves again at its next change, after a failure.
                if (retry)
                    CsvManager::getInstance()->saveAll();
            };
            // `n` is the file operation that is made to go wrong. It moves on by one until it lies
            // past the last operation, and the save completes: a save of 12 operations would
            // complete at n = 13.
            for (int n = 1; ending != Completed && n < 100; ++n) {
                SCOPED_TRACE((stop        ? "stopped"
                                  : retry ? "failed, then saved again"
                                          : "failed")
                             + std::string(" at ") + std::to_string(n));
                restore(folder(), before);
                // The save runs in a child, so that a stop ends the child and the test goes on to
                // look at the files it left.
                ending = inChild(n, stop ? Fault::Stop : Fault::FullDisk, save);
                const auto files = filesIn(folder());
                for (const auto& [name, text] : old) {
                    ASSERT_TRUE(files.contains(name)) << name;
                    // At this point one file may be old and another new, but each must be whole.
                    // Only the load that follows has to bring all three to the same save.
                    EXPECT_TRUE(files.at(name) == text || files.at(name) == fresh.at(name)) << name << " is mixed";
                }
                const auto loaded = asLoadedAfterRestart();
                EXPECT_TRUE(loaded == old || loaded == fresh) << "the tables disagree after a restart";
                if (retry || ending == Completed) {
                    // A save that completed, or was repeated after a failure, may not fall back to
                    // the old tables.
                    EXPECT_EQ(loaded, fresh);
                }
                // A save cut short must never look like damage, or the player would lose progress
                // to it.
                EXPECT_THAT(stage.errors(), Not(Contains(testing::HasSubstr("setting it aside"))));
            }
            // Tells a loop that ended because the save completed from one that ran into its limit
            // of 100.
            EXPECT_EQ(ending, Completed) << "the save never completed";
        }
    }
}

namespace {

std::string shipped(const std::string& name)
{
    // value() throws if the table cannot be read, so no test goes on with an empty one.
    return Engine::Disk::read(sourcePath("Assets/Tables") / name).value();
}

/// The shipped table with one cell changed: the flags of the row whose line starts with `row`.
std::string withRow(const std::string& table, const std::string& row, const std::string& replacement)
{
    // The newlines on both sides make only a whole line match: 2005,0 is not found inside 12005,0.
    // A last line with no newline after it is not matched either.
    return Zelk::Common::replaceString(table, "\n" + row + "\n", "\n" + replacement + "\n");
}

} // namespace

TEST_F(SavedTablesTest, DamagedProgressIsSetAsideWithItsPartnerAndStartsAfresh)
{
    // The two changed rows are the unlocked door and the bank as got. They are the progress that
    // would show up after the restart if either table were still used.
    const auto conditions = withRow(shipped(CONDITION), "2005,0", "2005,1");
    const auto items = withRow(shipped(ITEM), "1001,0,0", "1001,1,0");
    // Cuts from the last newline on, which takes away the last row.
    const auto allButLast = [](std::string table) { return table.substr(0, table.rfind('\n')); };
    // Some rows cannot be parsed, such as a line that lacks a cell. Others are well formed but
    // have the wrong ids: with 2003 turned into 2004 the number of rows is right, yet 2003 is
    // gone.
    const struct {
        const char* damaged;
        std::string text;
    } cases[] = {
        {CONDITION, "id\n2001\n2002"},
        {CONDITION, withRow(conditions, "2003,0", "2003")},
        {CONDITION, "id,isComplate\n"},
        {CONDITION, "id,isComplate"},
        {CONDITION, withRow(conditions, "2003,0", "2004,0")},
        {CONDITION, allButLast(conditions)},
        {ITEM, withRow(items, "1002,0,0", "1002,0")},
        {ITEM, withRow(items, "1107,0,0", "1108,0,0")},
        {ITEM, ""},
        // Exists, but cannot be read.
        {ITEM, "(a folder)"},
    };
    for (const auto& [damaged, text] : cases) {
        SCOPED_TRACE(std::string(damaged) + ": " + text.substr(0, 40));
        stage.quit();
        restore(folder(), {{CONDITION, conditions}, {ITEM, items}});
        if (text == "(a folder)") {
            fs::remove(folder() / damaged);
            fs::create_directory(folder() / damaged);
        } else {
            writeFile(folder() / damaged, text);
        }
        // Errors add up over the rows of the table, so only growth from here on shows that this
        // damage was reported.
        const auto errorsBefore = stage.errors().size();
        stage.restart();

        EXPECT_FALSE(isComplete(DOOR_UNLOCKED));
        EXPECT_FALSE(isGot(ITEM_BANK));
        EXPECT_TRUE(fs::exists(folder() / (std::string(damaged) + ".damaged")));
        // One side is made a std::string so that the names are compared by their letters and not
        // by address.
        const char* partner = damaged == std::string(CONDITION) ? ITEM : CONDITION;
        // The partner was intact, and is kept unchanged under its new name although its progress
        // is not used.
        EXPECT_EQ(Engine::Disk::read(folder() / (std::string(partner) + ".damaged")),
                  partner == std::string(ITEM) ? items : conditions);
        EXPECT_GT(stage.errors().size(), errorsBefore);

        // The fresh tables are saved and trusted from now on.
        complete(DOOR_UNLOCKED);
        // A second restart has to accept the fresh tables: the new progress is still there, and
        // nothing has been set aside a second time.
        stage.restart();
        EXPECT_TRUE(isComplete(DOOR_UNLOCKED));
        EXPECT_FALSE(fs::exists(folder() / (std::string(damaged) + ".damaged-2")));
    }
}

TEST_F(SavedTablesTest, KeepsSavedTablesThatDifferOnlyInFormOrLosesOnlyADamagedHintTable)
{
    const auto conditions = withRow(shipped(CONDITION), "2005,0", "2005,1");
    const auto items = withRow(shipped(ITEM), "1001,0,0", "1001,1,0");
    // The header swaps its last two columns and the row of the bank swaps its flags with them.
    // Read by position, 0,1 would mean used but not got, so the checks below show that columns are
    // found by name.
    const auto reordered = withRow("id,isUse,isGet" + items.substr(items.find('\n')), "1001,1,0", "1001,0,1");
    // The same tables with Windows line ends, with one more newline at the end, and with the
    // columns in another order. None of these counts as damage.
    const struct {
        std::string conditions, items;
    } forms[] = {
        {Zelk::Common::replaceString(conditions, "\n", "\r\n"), items},
        {conditions + "\n", items + "\n"},
        {conditions, reordered},
    };
    for (const auto& form : forms) {
        stage.quit();
        restore(folder(), {{CONDITION, form.conditions}, {ITEM, form.items}, {EN_HINT, "id,text\n3001,hello"}});
        stage.restart();
        EXPECT_TRUE(isComplete(DOOR_UNLOCKED));
        EXPECT_TRUE(isGot(ITEM_BANK));
        EXPECT_FALSE(isUsed(ITEM_BANK));
        EXPECT_FALSE(fs::exists(folder() / (std::string(CONDITION) + ".damaged")));
        // The hint table lacks columns: it alone starts afresh.
        EXPECT_TRUE(fs::exists(folder() / (std::string(EN_HINT) + ".damaged")));
        EXPECT_EQ(ProgressManager::getInstance()->getHint()->getHintId(), 3001);
        EXPECT_FALSE(ProgressManager::getInstance()->getHint()->getHintText().empty());
    }
}

TEST_F(SavedTablesTest, NoSaveWritesThroughWhatStandsAtADraftsNameAndTheNextStartRemovesWhatAStopLeftThere)
{
    // The process id keeps test runs that go on side by side out of each other's folder.
    const fs::path outside = fs::temp_directory_path() / ("lumbervale-outside-" + std::to_string(getpid()));
    fs::create_directories(outside);
    const Files players{{"own.txt", "the player's own file, outside the game's folder\n"}};
    restore(outside, players);
    // At the draft of each file that the next saves write: a link to that file, or to one that is not there.
    int number = 0;
    for (const std::string name : {CONDITION, ITEM, EN_HINT, "Tables.journal", "settings.json"}) {
        // Odd numbers link to the existing file and even ones to a missing file: the first draft
        // points to own.txt, the second to absent-2. Writing through the first kind would change
        // the player's file, and through the second would create a new one, so comparing the
        // outside folder catches both.
        const auto target = ++number % 2 ? outside / "own.txt" : outside / ("absent-" + std::to_string(number));
        fs::create_symlink(target, folder() / (name + ".tmp"));
    }

    // One save of the three tables, which goes through the journal, and one of the settings.
    ProgressManager::getInstance()->getCondition(DOOR_UNLOCKED)->complate();
    ItemManager::getInstance()->getItem(ITEM_BANK)->obtainItem();
    ProgressManager::getInstance()->getHint()->releaseHint();
    const Texts fresh = inMemory();
    EXPECT_TRUE(CsvManager::getInstance()->saveAll());
    DataManager::getInstance()->saveBgmVolume(0);

    const auto links = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder())) {
            // This looks at the link itself and not at its target, so links to missing files are
            // found too.
            if (entry.is_symlink())
                found.push_back(entry.path().filename());
        }
        return found;
    };
    EXPECT_EQ(filesIn(outside), players);
    // The saves must have got rid of the links at the drafts' names, and must still have written
    // the full tables, as checked next.
    EXPECT_THAT(links(), IsEmpty());
    for (const auto& [name, text] : fresh)
        EXPECT_EQ(Engine::Disk::read(folder() / name), text) << name;

    // Left by stops in the middle of saves: a link, and drafts as far as they got.
    stage.quit();
    // Taken after the game has quit, so that whatever quitting writes is part of it.
    const auto saved = filesIn(folder());
    fs::create_symlink(outside / "own.txt", folder() / (std::string(ITEM) + ".tmp"));
    // This draft breaks off after its first row. If it were taken for the table, the unlocked door
    // would be missing after the restart.
    writeFile(folder() / (std::string(CONDITION) + ".tmp"), "id,isComplate\n2001,1");
    writeFile(folder() / "settings.json.tmp", "{\"bgm\": 1");
    stage.restart();
    // Equal in full: the drafts are gone, and the finished files have not changed by a byte.
    EXPECT_EQ(filesIn(folder()), saved);
    EXPECT_THAT(links(), IsEmpty());
    EXPECT_EQ(filesIn(outside), players);
    EXPECT_TRUE(isComplete(DOOR_UNLOCKED));
    EXPECT_TRUE(isGot(ITEM_BANK));
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
    // The checks above do not end the test when they fail, so the outside folder is removed in
    // that case as well.
    fs::remove_all(outside);
}
