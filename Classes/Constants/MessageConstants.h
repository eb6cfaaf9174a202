/*
 * Holds message texts as `const char*` literals and leaves the choice of language to the code that
 * shows them: `GameAdLayer::init`, for one, takes `EN_PLAY_MORE` when the language is not
 * Japanese. Line breaks are part of the text, and a doubled `\n` leaves an empty row between two
 * lines. Since a Japanese text also selects a picture, rewording one means checking that selection
 * too.
 */
#pragma once

/// Texts in Japanese, with their English twins. A Japanese text also chooses the picture that a dialog shows for it.
namespace MessageConstants {

namespace FrameLayer {
inline constexpr auto HINT_MOVIE = "短い動画を視聴してヒントを見ますか？";
inline constexpr auto EN_HINT_MOVIE = "Watch a movie and look at the hint?";
inline constexpr auto NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline constexpr auto EN_NOT_HINT_MOVIE = "Failed to fetch video.";
// This question has a Korean twin as well; no other text here has one.
inline constexpr auto NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr auto EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr auto KO_NEW_GAME = "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?";
inline constexpr auto SETUP_TWEET = "ツイート準備中・・・。";
inline constexpr auto EN_SETUP_TWEET = "Getting ready to tweet..";
inline constexpr auto HINT_MENU = "";
inline constexpr auto EN_HINT_MENU = "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
inline constexpr auto TUTORIAL_FINISH = "";
inline constexpr auto EN_TUTORIAL_FINISH = "";
inline constexpr auto TUTORIAL_START = "";
inline constexpr auto EN_TUTORIAL_START = "";
inline constexpr auto REVIEW =
    "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。\n\n今後の開発にとても役立ちます。";
inline constexpr auto EN_REVIEW =
    "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of\n\nit for the next game.";
inline constexpr auto GINGER = "ジンジャーブレッドマンを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
// The apostrophes in this text are typographic, not ASCII, so the font that draws it needs that
// glyph.
inline constexpr auto EN_GINGER =
    "Let’s look for the gingerbread man\n\nin the room!\n\nGo back to the title, and let’s play!";
inline constexpr auto ITEM_MAX = "アイテムがいっぱいです。";
inline constexpr auto EN_ITEM_MAX = "Item is full.";
inline constexpr auto EN_DISC_INSERT = "Please insert coins.";
// The first two are the tutorial pages of block breaking, in the order in which
// `FirstGameLayer::localize` passes them.
inline constexpr auto EN_GAME_1_1 = "Tap the screen,\n\nthen hit the erasers!";
inline constexpr auto EN_GAME_1_2 = "Slide the blackboard eraser and\n\nhit the erasers!";
inline constexpr auto EN_GAME_1_3 = "Clear the all blocks!";
inline constexpr auto EN_GAME_2_1 = "Oh no!\n\nTaro’s stationery is gone somewhere.";
inline constexpr auto EN_GAME_2_2 = "Oh yeah!\n\nLet’s flying to the sky using the trampoline!";
inline constexpr auto EN_GAME_2_3 =
    "Tap the left on the screen, the boy moves to the left,\n\nand the tap the right, he moves to the right!";
inline constexpr auto EN_GAME_2_4 = "Be careful do not drop from the trampoline!";
} // namespace FrameLayer

namespace Common {
inline constexpr auto UNLOCKED = "UNLOCKED";
inline constexpr auto ERROR = "ERROR";
} // namespace Common

namespace GameMachine {
inline constexpr auto ONE_MORE_PLAY = "また遊ぶ？";
inline constexpr auto INSERT_COIN = "コインを入れてください";
inline constexpr auto POWER = "電源を入れてください";
// The English twin of `ONE_MORE_PLAY`, under a name that a search for the Japanese one does not
// find.
inline constexpr auto EN_PLAY_MORE = "Do you play again?";
inline constexpr auto EN_INSERT_COIN = "Please insert coins.";
inline constexpr auto EN_POWER = "Please turn on the power";
} // namespace GameMachine

} // namespace MessageConstants
