/*
 * Gathers the strings by which code finds layouts, nodes, pictures, fonts and particle files,
 * grouped in one namespace per screen or kind of resource. The compiler cannot check them against
 * the resources, so renaming a file or a node means changing its string here as well. Some groups
 * share their names with classes, such as GameScene and TutorialLayer, so code that uses both
 * should write the Constants prefix in full. The list of folders at the end serves the names that
 * are given without a path.
 */
#pragma once

#include <array>
#include <string>

/// Names of resources. In a screen's group, `NAME` is its layout file and the rest are nodes of that layout.
namespace Constants {

namespace Common {
// This group serves no single screen, so its layout has a name of its own, and the message is a
// node in that layout.
inline constexpr auto DIALOG_BOX = "DialogBox.csb";
inline constexpr auto DIALOG_MESSAGE = "message";
} // namespace Common

namespace Font {
// PageLayer keeps the same file name in a field of its own, so a change here does not reach the
// story's text.
inline constexpr auto OSAKA_MONO = "OsakaMono.ttf";
} // namespace Font

namespace ImageFileName {
// These are bare file names, without a folder. A new picture must lie in a folder of
// SearchPath::LIST, under a name that no earlier folder there already uses, or the other picture
// is found.
inline constexpr auto VLOUME_ON_LABEL = "name_on.png";
inline constexpr auto VLOUME_OFF_LABEL = "name_off.png";
inline constexpr auto VLOUME_ON_BTN = "icon_volume_on.png";
inline constexpr auto VLOUME_OFF_BTN = "icon_volume_off.png";
inline constexpr auto CLOSE_BTN = "icon_volume_off.png";
// SentenceLayer puts this picture on a button that is created with an empty title.
inline constexpr auto AGAIN = "icon_restart.png";
inline constexpr auto BLACK = "black.jpg";
inline constexpr auto WHITE = "white.jpg";
inline constexpr auto CLEAR = "clear.png";
inline constexpr auto TITLE_BACK = "titleBack.jpg";
inline constexpr auto TITLE_ZOOM = "title_zoom.jpg";
inline constexpr auto TITLE_CREDIT = "title_credit.jpg";
inline constexpr auto TITLE_LIGHTUP = "title_lightup.png";
inline constexpr auto ARROW = "yajirushi03_tobidashi.png";
inline constexpr auto BALL = "ball.png";
inline constexpr auto GAUGE = "powerGauge.png";
inline constexpr auto MARU = "maru.png";
inline constexpr auto BATSU = "batsu.png";
// The English title comes as two separate pictures.
inline constexpr auto GAME_TITLE_EN_1 = "title_en_1.png";
inline constexpr auto GAME_TITLE_EN_2 = "title_en_2.png";
} // namespace ImageFileName

namespace Expansions {
// Pictures only: this group has no layout, and so no `NAME`.
inline constexpr auto COOKIE = "Cookie.jpg";
inline constexpr auto RECEIPT = "Receipt_ex.jpg";
inline constexpr auto RECEIPT2 = "Receipt_ex2.jpg";
inline constexpr auto SNOW_GLOBE = "Snowglobe.jpg";
} // namespace Expansions

namespace TitleScene {
inline constexpr auto NAME = "TitleScene.csb";
inline constexpr auto NEW_GAME = "new";
inline constexpr auto LOAD_GAME = "load";
inline constexpr auto TITLE = "title";
inline constexpr auto CREDIT = "credit";
// `NAME` already stands for the layout file, so the node called "name" needs a longer constant.
inline constexpr auto TITLE_NAME = "name";
inline constexpr auto LIGHTUP = "lightup";
inline constexpr auto GINGER = "ginger";
inline constexpr auto TITLE_CHANGE = "titleChange";
inline constexpr auto FADE = "fade";
inline constexpr auto CHALLENGE = "challenge";
} // namespace TitleScene

namespace GameScene {
inline constexpr auto NAME = "GameScene.csb";
inline constexpr auto BACK = "back";
inline constexpr auto LEFT = "left";
inline constexpr auto RIGHT = "right";
inline constexpr auto FOOTER = "footer";
inline constexpr auto HEADER = "header";
// Several groups have a `LAYER`, and the strings differ: "layer" here and in BonusListLayer, but
// "itemViewLayer" in ItemViewLayer. Take the constant from the group whose layout is loaded.
inline constexpr auto LAYER = "layer";
} // namespace GameScene

namespace ClearScene {
inline constexpr auto NAME = "ClearScene.csb";
inline constexpr auto TITLE = "title";
inline constexpr auto FRAME = "frame";
inline constexpr auto CLOSE = "close";
// The two stores have a node each in the same layout.
inline constexpr auto APP_STORE = "app_store";
inline constexpr auto GOOGLE_PLAY = "google_play";
inline constexpr auto REVIEW = "review";
inline constexpr auto GINGER = "ginger";
inline constexpr auto BACKGROUND = "clear_back";
inline constexpr auto SENTENCE = "sentence";
inline constexpr auto LABEL = "label";
} // namespace ClearScene

namespace CreditScene {
inline constexpr auto NAME = "CreditScene.csb";
inline constexpr auto SENTENCE = "sentence";
inline constexpr auto BACK = "back";
} // namespace CreditScene

namespace SplashScene {
inline constexpr auto NAME = "SplashScene.csb";
inline constexpr auto SPLASH = "splash";
} // namespace SplashScene

namespace MenuLayer {
inline constexpr auto NAME = "MenuLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto BACK = "back";
inline constexpr auto HINT = "hint";
inline constexpr auto ABOUT_AS = "aboutAs";
inline constexpr auto OTHER_APP = "otherApp";
inline constexpr auto SHARE = "share";
inline constexpr auto REVIEW = "review";
inline constexpr auto RETRY = "retry";
inline constexpr auto VOLUME = "volume";
inline constexpr auto VOLUME_LABEL = "volumeLabel";
// These two are names of nodes, in capitals as in the layout, whereas the constants of the same
// name in SettingLayer are picture files.
inline constexpr auto VOLUME_ON = "ON";
inline constexpr auto VOLUME_OFF = "OFF";
inline constexpr auto HELP = "help";
inline constexpr auto SETTING = "setting";
inline constexpr auto ART = "art";
inline constexpr auto MEMO = "memo";
} // namespace MenuLayer

namespace ItemListLayer {
inline constexpr auto NAME = "ItemListLayer.csb";
inline constexpr auto ITEMLIST = "itemList";
inline constexpr auto MENU = "menu";
inline constexpr auto IMAGE = "itemImage";
inline constexpr auto BORDER = "border";

/// The node of a slot, counted from 1.
inline std::string ITEM(int n)
{
    // ITEM(1) gives "item1". The number is not checked, so the caller must stay within the slots
    // that the layout has. The result is a temporary string: keep the string itself, not a pointer
    // from its c_str().
    return "item" + std::to_string(n);
}
} // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr auto NAME = "HintViewLayer.csb";
inline constexpr auto TEXT = "hintText";
inline constexpr auto TEXTURE = "hintTexture";
inline constexpr auto CLOSE = "close";
// Spelling differs from screen to screen: "backGround" here, "clear_back" in ClearScene and "back"
// in MenuLayer. Copy the node's name from the layout rather than from another group.
inline constexpr auto BACK_GROUND = "backGround";
} // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr auto NAME = "ItemViewLayer.csb";
inline constexpr auto LAYER = "itemViewLayer";
inline constexpr auto CLOSE = "close";
} // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr auto NAME = "FrameLayer.csb";
inline constexpr auto FRAME = "frame";
// The capital letters belong to the names: "Yes" and "yes" are different strings.
inline constexpr auto YES = "Yes";
inline constexpr auto NO = "No";
inline constexpr auto TEXT = "text";
inline constexpr auto IMAGE = "image";
} // namespace FrameLayer

namespace TutorialLayer {
inline constexpr auto NAME = "TutorialLayer.csb";
inline constexpr auto TAP = "tap";
inline constexpr auto PRESS_HOLD = "press_hold";
inline constexpr auto SWIPE = "swipe";
inline constexpr auto MUSIC = "music";
// MenuLayer has nodes called "hint" and "memo" too, but the constants are separate, so renaming a
// node in one layout leaves the other group as it is.
inline constexpr auto HINT = "hint";
inline constexpr auto MEMO = "memo";
} // namespace TutorialLayer

namespace Particle {
// File names again, not nodes. They have no folder either, and the search list has res/Particle
// for them near its end, so a file of the same name in an earlier folder would be found first.
inline constexpr auto SNOW = "snow.plist";
inline constexpr auto SNOW_WINDOW = "snow_window.plist";
inline constexpr auto SNOW_CURTAIN = "snow_curtain.plist";
inline constexpr auto FIRE = "fire.plist";
inline constexpr auto FIRE_STONE = "fire_stone.plist";
inline constexpr auto MATCH = "match.plist";
inline constexpr auto FIREFLOWER = "fireflower.plist";
inline constexpr auto STAR = "star.plist";
inline constexpr auto STEAM = "steam.plist";
inline constexpr auto STEAM_KETTLE = "steam_kettle.plist";
inline constexpr auto STOVE = "stove.plist";
inline constexpr auto NINJA_SMOKE = "ninja_smoke.plist";
inline constexpr auto BURST = "burst.plist";
inline constexpr auto GAUGE = "gauge.plist";
inline constexpr auto FUSE = "spark.plist";
inline constexpr auto SMOKE = "smoke.plist";
} // namespace Particle

namespace BonusListLayer {
inline constexpr auto NAME = "BonusListLayer.csb";
inline constexpr auto LAYER = "layer";
// Only the string matters for finding the node, and that is "bear".
inline constexpr auto GULL = "bear";
inline constexpr auto LABEL = "label";

/// The picture of a count.
inline std::string NUMBER(int n)
{
    // NUMBER(7) gives "number_7.png" and NUMBER(12) "number_12.png", without leading zeros. Each
    // count that can be shown needs a picture of its own.
    return "number_" + std::to_string(n) + ".png";
}
} // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr auto NAME = "GameAdLayer.csb";
inline constexpr auto DISPLYA = "display";
inline constexpr auto LABEL = "label";
} // namespace GameAdLayer

namespace SettingLayer {
inline constexpr auto NAME = "SettingLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto SE = "se";
inline constexpr auto BGM = "bgm";
// These two are picture files rather than nodes, and the same ones as VLOUME_ON_BTN and
// VLOUME_OFF_BTN in ImageFileName; a new file name has to be entered in both groups.
inline constexpr auto VOLUME_ON = "icon_volume_on.png";
inline constexpr auto VOLUME_OFF = "icon_volume_off.png";
inline constexpr auto LABEL = "label";
// This is a node; the picture "black.jpg" is ImageFileName::BLACK.
inline constexpr auto BLACK = "black";
} // namespace SettingLayer

namespace ChocoEggLayer {
inline constexpr auto NAME = "ChocoEggLayer.csb";
// PresentsLayer has a "box" and an "open" as well. They are nodes of another layout, so the two
// pairs can change independently.
inline constexpr auto BOX = "box";
inline constexpr auto OPEN = "open";
inline constexpr auto CHOCO_EGG = "chocoEgg";
inline constexpr auto CHOCOLATE = "chocolate";
inline constexpr auto EGG = "egg";
} // namespace ChocoEggLayer

namespace PresentsLayer {
inline constexpr auto NAME = "PresentsLayer.csb";
inline constexpr auto BOX = "box";
inline constexpr auto OPEN = "open";
inline constexpr auto CAKE = "cake";
inline constexpr auto LETTER = "letter";
inline constexpr auto MESSAGE = "message";
inline constexpr auto TAG = "tag";
// The English tag is a node beside the other one in the same layout, not a picture that is loaded
// in its place.
inline constexpr auto TAG_EN = "tag_en";
} // namespace PresentsLayer

namespace SearchPath {
/// Where two folders hold the same name, the earlier one wins.
inline constexpr std::array LIST{
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Bonus/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
} // namespace SearchPath

} // namespace Constants
