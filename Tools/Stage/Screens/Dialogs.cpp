/*
 * Registers a single table entry, "FrameLayer", whose argument selects one of a fixed list of
 * dialogs, each with a button type, a localized message and an icon.
 */
#include "Classes/Common/FrameLayer.h"
#include "Classes/Constants/MessageConstants.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addDialogs(Table& table)
{
    using namespace MessageConstants::FrameLayer;
    using enum FrameLayer::FrameType;
    struct Dialog {
        FrameLayer::FrameType type;
        Localized message;
        const char* icon;
    };
    // The number picks the message.
    static const std::vector<Dialog> dialogs{
        {Ok, {ITEM_MAX, EN_ITEM_MAX, "아이템이 가득 찼습니다."}, FrameLayer::fileName::WARNING},
        {YesNo, {NEW_GAME, EN_NEW_GAME, "저장된 데이터가 삭제됩니다.\n\n괜찮습니까?"}, FrameLayer::fileName::WARNING},
        {Ok,
         {GINGER, EN_GINGER, "방 안의 진저브레드맨을\n\n찾아보세요!\n\n타이틀로 돌아가서 플레이하세요!"},
         FrameLayer::fileName::WARNING},
        {Ok, {NOT_HINT_MOVIE, EN_NOT_HINT_MOVIE, "동영상 로딩에 실패했습니다"}, FrameLayer::fileName::WARNING},
        {YesNo, {HINT_MOVIE, EN_HINT_MOVIE, "동영상을 보고 힌트를 볼까요?"}, FrameLayer::fileName::HINT},
        {Message, {"", "Just a moment...", "잠시만요..."}, FrameLayer::fileName::ESCAPE},
    };
    // The trailing `false` is `needsGameScene`, so `open` does not enter the room first. The
    // lambda needs no capture because `dialogs` is static and outlives this call.
    table["FrameLayer"] = {[](int number) {
                               // A number out of range is clamped instead of making `at` throw:
                               // with six dialogs, -3 shows index 0 and 9 shows index 5.
                               const auto& dialog = dialogs.at(std::clamp<int>(number, 0, std::ssize(dialogs) - 1));
                               FrameLayer::showInDeviceLanguage(dialog.type, dialog.message, dialog.icon);
                           },
                           false};
}
