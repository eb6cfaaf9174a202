/*
 * Names the CSV tables and their columns as compile-time `const char*` constants, with the columns
 * grouped by the table they belong to. Comparing two of them with `==` compares addresses, so code
 * that matches a name needs a string type on one side.
 */
#pragma once

/// The files and column keys of the game tables.
namespace CsvConstants {

namespace FileName {
inline constexpr auto HINT = "Hint.csv";
inline constexpr auto ITEM = "Item.csv";
inline constexpr auto CONDITION = "Condition.csv";
inline constexpr auto SENTENCE = "Sentence.csv";
// Hints and sentences have a file per language beside the plain one; items and conditions have a
// single file each.
inline constexpr auto EN_HINT = "Hint_English.csv";
inline constexpr auto KOR_HINT = "Hint_Korea.csv";
inline constexpr auto EN_SENTENCE = "Sentence_English.csv";
inline constexpr auto KOR_SENTENCE = "Sentence_Korea.csv";
} // namespace FileName

namespace Keys {
inline constexpr auto ID = "id";
} // namespace Keys

namespace Keys::Hint {
inline constexpr auto TEXT = "text";
inline constexpr auto FILENAME = "fileName";
inline constexpr auto CONDITION_ID = "conditionId";
inline constexpr auto CONDITION_KEY = "conditionKey";
inline constexpr auto IS_OPEN = "isOpen";
} // namespace Keys::Hint

namespace Keys::Item {
inline constexpr auto IS_GET = "isGet";
inline constexpr auto IS_USE = "isUse";
} // namespace Keys::Item

namespace Keys::Condition {
inline constexpr auto IS_COMPLATE = "isComplate";
} // namespace Keys::Condition

namespace Keys::Sentence {
inline constexpr auto TEXT = "text";
inline constexpr auto FILENAME = "fileName";
inline constexpr auto IS_INDICATE = "isIndicate";
} // namespace Keys::Sentence

} // namespace CsvConstants
