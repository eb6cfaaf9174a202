/*
 * Pins down how CSV tables are parsed, searched, changed and saved, and how the shared text and
 * number helpers treat edge cases. Most table tests build a table from text and compare what it
 * writes back, so a change to any cell or line break shows. The file test runs on the stage's data
 * folder, where a saved copy takes precedence over the shipped one. Some expectations are exact
 * log lines, gathered by a listener.
 */
#include "Classes/Common/CsvData.h"
#include "Classes/Common/Common.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"

#include <fstream>

namespace {

using Row = CsvData::Row;

/// Collects the log's lines for as long as it lives.
struct LogLines {
    // Declared before the listener, which appends to it: members are destroyed in reverse, so the
    // lines outlive their writer.
    std::vector<std::string> lines;
    Engine::LogListener listener{[this](Engine::LogLevel, const std::string& line) { lines.push_back(line); }};
};

TEST(CsvData, ReadsAndWritesItsFormatByteForByteButForCarriageReturns)
{
    // Each case gives the file, the keys and rows read from it, and the text written back. A final
    // line break reads as one more row with a single empty cell, and that row is what restores the
    // break on saving. An empty file has one empty key and no rows.
    const struct {
        std::string file;
        Row keys;
        std::vector<Row> rows;
        std::string saved;
    } cases[] = {
        {"id,a\r\n1,x\r\n", {"id", "a"}, {{"1", "x"}, {""}}, "id,a\n1,x\n"},
        {"id,a\n1,x", {"id", "a"}, {{"1", "x"}}, "id,a\n1,x"},
        {"", {""}, {}, ""},
        {"id,a\n\n2,y", {"id", "a"}, {{""}, {"2", "y"}}, "id,a\n\n2,y"},
        {"id,a,b\n1,,\n", {"id", "a", "b"}, {{"1", "", ""}, {""}}, "id,a,b\n1,,\n"},
        {"id,a\n1, two words ", {"id", "a"}, {{"1", " two words "}}, "id,a\n1, two words "},
        // A stored line break, and a backslash before one.
        {"id,a\n1,one\\ntwo", {"id", "a"}, {{"1", "one\ntwo"}}, "id,a\n1,one\\ntwo"},
        {"id,a\n1,a\\\\nb", {"id", "a"}, {{"1", "a\\\nb"}}, "id,a\n1,a\\\\nb"},
        // A row longer than the keys keeps its extra cells.
        {"id\n1,x,y", {"id"}, {{"1", "x", "y"}}, "id\n1,x,y"},
    };
    for (const auto& c : cases) {
        // Names the file's text in a failure, since the cases share the same checks.
        SCOPED_TRACE(c.file);
        const auto table = CsvData::createWithText("Test.csv", c.file);
        EXPECT_EQ(table->getKeys(), c.keys);
        EXPECT_EQ(table->getRows(), c.rows);
        EXPECT_EQ(table->getCount(), std::ssize(c.rows));
        EXPECT_EQ(table->toText(), c.saved);
    }
}

TEST(CsvData, FindsTheFirstOfRepeatedIdsAndKeysAndChangesOnlyIt)
{
    // Both the key "a" and the id "1" occur twice, so each call below shows which of the two it
    // takes.
    const auto table = CsvData::createWithText("Test.csv", "id,a,a\n1,x,y\n2,p,q\n1,z,w");
    EXPECT_EQ(table->getByID("1"), (CsvData::RowMap{{"id", "1"}, {"a", "x"}}));
    EXPECT_EQ(table->getValue("2", "a"), "p");
    EXPECT_EQ(table->getValueCount("2", "a"), 1);
    // A column holds one value per row, so the row with the repeated id counts too.
    EXPECT_EQ(table->getValues("a"), (Row{"x", "p", "z"}));
    EXPECT_EQ(table->getValues("a", "p").size(), 1u);
    // Rows are counted from zero without the line of keys.
    EXPECT_EQ(table->getIndexByID("2"), 1);
    EXPECT_EQ(table->getLastValue().at("a"), "z");

    table->setValue("1", "a", "changed");
    table->setValue("2", "a", 7);
    EXPECT_EQ(table->toText(), "id,a,a\n1,changed,y\n2,7,q\n1,z,w");
    // Only the first row with the id goes; the later one, "1,z,w", is then the one that "1" finds.
    table->removeValue("1");
    EXPECT_EQ(table->toText(), "id,a,a\n2,7,q\n1,z,w");
    // The whole row is replaced, even by one shorter than the keys.
    table->setValue("1", Row{"1", "whole"});
    table->addValue({"3", "new", "row"});
    EXPECT_EQ(table->toText(), "id,a,a\n2,7,q\n1,whole\n3,new,row");
    // The number is compared as text, and so matches the "7" set above.
    table->removeValue("a", 7);
    EXPECT_EQ(table->toText(), "id,a,a\n1,whole\n3,new,row");
    // The rows go but the keys stay.
    table->resetValue();
    EXPECT_EQ(table->toText(), "id,a,a");
    EXPECT_TRUE(table->getLastValue().empty());
}

TEST(CsvData, UnknownIdsKeysAndShortRowsGiveEmptyResultsAndChangeNothing)
{
    // Row 1 has no cell for "b", while row 2 is complete.
    const auto table = CsvData::createWithText("Test.csv", "id,a,b\n1,x\n2,y,z");
    // Taken before the calls that must change nothing, to compare with afterwards.
    const auto text = table->toText();
    LogLines log;

    EXPECT_TRUE(table->getByID("9").empty());
    EXPECT_EQ(table->getValue("9", "a"), "");
    EXPECT_EQ(table->getValue("1", "b"), "") << "a short row";
    EXPECT_EQ(table->getValue("1", "nothing"), "");
    EXPECT_TRUE(table->getValues("nothing").empty());
    EXPECT_TRUE(table->getValues("nothing", "x").empty());
    EXPECT_EQ(table->checkColumnNumber("nothing"), CsvData::NOT_FOUND);
    EXPECT_EQ(table->getIndexByID("9"), CsvData::NOT_FOUND);
    table->setValue("9", "a", "v");
    table->setValue("1", "nothing", "v");
    table->setValue("9", Row{"9"});
    table->removeValue("9");
    table->removeValue("nothing", "x");
    EXPECT_EQ(table->toText(), text);
    // The log's wording is matched exactly, line break and missing spaces included.
    EXPECT_THAT(log.lines, Contains("該当のIDが存在しません\ngetByID:9file :Test.csv"));
    EXPECT_THAT(log.lines, Contains("key = nothing"));
    EXPECT_THAT(log.lines, Contains(testing::EndsWith("key is not found")));
    EXPECT_THAT(log.lines, Contains(testing::EndsWith("not found ID =9")));

    // A cell past the end of a short row can still be set.
    table->setValue("1", "b", "filled");
    // The short row has grown by the cell it lacked.
    EXPECT_EQ(table->getValue("1", "b"), "filled");
}

TEST(CsvData, SplitsAndJoinsListsInACell)
{
    // An empty cell is a list of one empty piece, not an empty list.
    EXPECT_EQ(CsvData::getNestData(""), Row{""});
    EXPECT_EQ(CsvData::getNestData("2001|3002"), (Row{"2001", "3002"}));
    // Neighbouring bars and a final bar each leave an empty piece, so nothing is lost when the
    // list is joined again.
    EXPECT_EQ(CsvData::getNestData("a||b|"), (Row{"a", "", "b", ""}));
    EXPECT_EQ(CsvData::convertNestDataToString({"a", "", "b"}), "a||b");
    EXPECT_EQ(CsvData::makeCsvLine({}), "");
}

using CsvDataFileTest = GameTest;

TEST_F(CsvDataFileTest, ReadsTheSavedCopyBeforeTheShippedOneAndSavesWhole)
{
    const auto folder = stage.host().options.data;
    LogLines log;
    // Nothing is saved yet, so this reads the shipped table.
    const auto shipped = CsvData::create("FileName.csv");
    EXPECT_EQ(shipped->getValues("fileName").front(), "iconmonstr-warning-3-240.png");
    EXPECT_THAT(log.lines, Contains("FileName.csv:デフォルトデータ"));

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next line reads it.
    std::ofstream(folder / "FileName.csv") << "fileName\r\nsaved.png\r\n";
    const auto saved = CsvData::create("FileName.csv");
    EXPECT_EQ(saved->getValues("fileName"), (Row{"saved.png", ""}));
    EXPECT_THAT(log.lines, Contains("FileName.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    ASSERT_TRUE(saved->save());
    // The carriage returns are gone, but the final line break is kept by the empty last row.
    EXPECT_EQ(Engine::Disk::read(folder / "FileName.csv"), "fileName\nsaved.png\n");
    saved->resetValue();
    ASSERT_TRUE(saved->save());
    // The shorter text replaces the file entirely, with nothing left of the longer one.
    EXPECT_EQ(Engine::Disk::read(folder / "FileName.csv"), "fileName");

    // A file that is nowhere to be found gives a table like that of an empty text, not null, so
    // callers can query it at once.
    const auto missing = CsvData::create("Missing.csv");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->getKeys(), Row{""});
    EXPECT_EQ(missing->getCount(), 0);
    EXPECT_TRUE(missing->getValues("id").empty());
}

TEST(Common, SplitsOnWholeDelimitersKeepingEmptyPieces)
{
    using Zelk::Common::splitString;
    // The delimiter is matched whole and from the left: "a:::b" on "::" gives "a" and ":b". An
    // empty delimiter leaves the text in one piece.
    const struct {
        std::string text, delimiter;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", ",", {""}},           {"a,b,", ",", {"a", "b", ""}},  {"abc", ",", {"abc"}},
        {",,", ",", {"", "", ""}}, {"a::b:c", "::", {"a", "b:c"}}, {"a:::b", "::", {"a", ":b"}},
        {"x", "", {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitString(c.text, c.delimiter), c.pieces) << c.text << " on " << c.delimiter;
}

TEST(Common, JoinsReplacesAndTestsTexts)
{
    using namespace Zelk::Common;
    EXPECT_EQ(joinStrings({"one"}, ","), "one");
    EXPECT_EQ(joinStrings({}, ","), "");
    EXPECT_EQ(joinStrings({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(replaceString("a\nb\n", "\n", "\n\n"), "a\n\nb\n\n") << "inserted text is not searched again";
    EXPECT_EQ(replaceString("a\\nb", "\\n", "\n"), "a\nb");
    EXPECT_EQ(replaceString("a\r\nb\r", "\r", ""), "a\nb");
    // Matches do not overlap: the first two letters become "b" and the third is left over.
    EXPECT_EQ(replaceString("aaa", "aa", "b"), "ba");

    for (const auto* blank : {"", " ", "\n\n", " \t\r\n\v\f"})
        EXPECT_TRUE(isEmptyString(blank)) << blank;
    // The last text is a full-width space, which does not count as blank.
    for (const auto* text : {"a", " a ", "\n.", "　"})
        EXPECT_FALSE(isEmptyString(text)) << text;
}

TEST(Common, WritesAndReadsNumbers)
{
    using namespace Zelk::Common;
    EXPECT_EQ(to_string(-42), "-42");
    EXPECT_EQ(to_string(2001), "2001");
    // Too large for a signed int, so it shows that unsigned values keep their range.
    EXPECT_EQ(to_string(3000000000u), "3000000000");
    EXPECT_EQ(to_string(1234567890123L), "1234567890123");
    EXPECT_EQ(to_string(GINGER_ON_TRAIN), "1108");
    // Floats are written with six significant digits and no trailing zeros, and turn to exponents
    // when very large or small: 1234567 loses its last digit to rounding.
    const std::pair<float, const char*> floats[] = {
        {0.5f, "0.5"},       {2.0f, "2"},         {0.1f, "0.1"},    {1234567.0f, "1.23457e+06"},
        {0.0001f, "0.0001"}, {0.00001f, "1e-05"}, {-3.25f, "-3.25"}};
    for (const auto& [value, text] : floats)
        EXPECT_EQ(to_string(value), text);
    const std::vector<char> characters{'a', 'b'};
    EXPECT_EQ(to_string(&characters), "ab");

    // Leading spaces and a sign are accepted, and reading stops at the first other character. Text
    // without a number gives 0 where std::stoi would throw, and a number too large is held at
    // INT_MAX.
    const std::pair<const char*, int> numbers[] = {
        {"2001", 2001}, {"  42abc", 42}, {"", 0},      {"abc", 0},
        {"-7", -7},     {"+8", 8},       {"0012", 12}, {"99999999999", INT_MAX}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(Zelk::Common::stoi(text), value) << text;
    EXPECT_EQ(Zelk::Common::stoi(to_string(GINGER_IN_SOCK)), GINGER_IN_SOCK);

    // Rounds to tens, with a half going up: 15 gives 20 but -15 gives -10, and only -16 reaches
    // -20.
    const std::pair<int, int> rounded[] = {{0, 0}, {4, 0}, {5, 10}, {14, 10}, {15, 20}, {-15, -10}, {-16, -20}};
    for (const auto& [value, result] : rounded)
        EXPECT_EQ(round(value), result) << value;
    // Only the corner moves, to 1 + 10 and 2 - 5; the size stays as it was.
    const auto moved = rectAdd({1, 2, 30, 40}, {10, -5});
    EXPECT_EQ(moved.x, 11);
    EXPECT_EQ(moved.y, -3);
    EXPECT_EQ(moved.width, 30);
    EXPECT_EQ(moved.height, 40);
}

} // namespace
