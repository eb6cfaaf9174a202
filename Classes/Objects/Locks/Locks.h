#pragma once

// The sixteen locks. Docs/Puzzles.md tells where each one's clue is.

#include "Classes/Objects/Locks/LockShapes.h"

namespace Locks {

/// Puts every lock, and the play hut's screws, back as a new game finds them.
void resetAll();
void resetSecondRound();

} // namespace Locks

// The front wall

/// Five stockings: small, medium or large.
struct FireplaceBlackInput final : LetterLock<FireplaceBlackInput> {
    static constexpr auto LAYER_NAME = "FireplaceBlackInput.csb";
    static constexpr Terms TERMS{.completes = FIREPLACE_UNLOCKED, .needs = ITEM_ENERGY_DRINK};
    static constexpr std::array<std::string_view, 3> SIZES{"S", "M", "L"};
    static constexpr std::array PATTERN{SIZES, SIZES, SIZES, SIZES, SIZES};
    static constexpr int BUTTOM_NUM = PATTERN.size();
    static constexpr std::array<std::string_view, BUTTOM_NUM> DEFAULT_PASSWORDS{"S", "S", "S", "S", "S"};
    static constexpr std::array<std::string_view, BUTTOM_NUM> CORRECT_PASSWORDS{"M", "L", "S", "S", "L"};
    static inline auto currentPassword = DEFAULT_PASSWORDS;
};

/// Five glasses: one, two or three thirds full.
struct FireplaceBlackInput2 final : BarLock<FireplaceBlackInput2> {
    static constexpr auto LAYER_NAME = "FireplaceBlackInput2.csb";
    static constexpr Terms TERMS{.completes = FIREPLACE_UNLOCKED_2};
    static constexpr StateRange STATES{1, 3};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{2, 3, 3, 1, 2};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

// The right wall

/// Holly, bell and snowflake.
struct DoorInput final : SequenceLock<DoorInput> {
    static constexpr auto LAYER_NAME = "DoorInput.csb";
    static constexpr Terms TERMS{.completes = DOOR_UNLOCKED, .blockSeconds = 3};
    static constexpr int BUTTON_COUNT = 3;
    static constexpr std::array CORRECT_ARRAY{3, 1, 2, 2, 1, 3};
};

/// Four candles, by their stripes.
struct ToasterDrawerInputTop final : BarLock<ToasterDrawerInputTop> {
    static constexpr auto LAYER_NAME = "ToasterDrawerInputTop.csb";
    static constexpr Terms TERMS{.completes = CHEST_TOP_UNLOCKED};
    static constexpr StateRange STATES{1, 4};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{1, 4, 4, 1};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// The left and the right slice of toast.
struct ToasterDrawerInputCenter final : SequenceLock<ToasterDrawerInputCenter> {
    static constexpr auto LAYER_NAME = "ToasterDrawerInputCenter.csb";
    static constexpr Terms TERMS{.completes = CHEST_CENTER_UNLOCKED, .needs = ITEM_BREAD};
    static constexpr int BUTTON_COUNT = 2;
    static constexpr std::array CORRECT_ARRAY{1, 1, 2, 1, 2, 2};
};

/// Oranges in the suitcase's four compartments.
struct ToasterDrawerInputBottom final : BarLock<ToasterDrawerInputBottom> {
    static constexpr auto LAYER_NAME = "ToasterDrawerInputBottom.csb";
    static constexpr Terms TERMS{.completes = CHEST_BOTTOM_UNLOCKED, .needs = ITEM_KEY};
    static constexpr StateRange STATES{0, 3};
    static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
    static constexpr std::array CORRECT_BAR_LIST{0, 3, 3, 0};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// The toy car's left and right lamp.
struct ToasterDrawerInputCenter2 final : SequenceLock<ToasterDrawerInputCenter2> {
    static constexpr auto LAYER_NAME = "ToasterDrawerInputCenter2.csb";
    static constexpr Terms TERMS{.completes = CHEST_CENTER_UNLOCKED_2};
    static constexpr int BUTTON_COUNT = 2;
    static constexpr std::array CORRECT_ARRAY{1, 1, 2, 1, 2, 2};
};

/// Iced hearts in the suitcase's four compartments.
struct ToasterDrawerInputBottom2 final : BarLock<ToasterDrawerInputBottom2> {
    static constexpr auto LAYER_NAME = "ToasterDrawerInputBottom2.csb";
    static constexpr Terms TERMS{.completes = CHEST_BOTTOM_UNLOCKED_2};
    static constexpr StateRange STATES{0, 2};
    static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
    static constexpr std::array CORRECT_BAR_LIST{0, 2, 2, 0};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

// The back wall

/// Five notes: low or high.
struct LampInput final : BarLock<LampInput> {
    static constexpr auto LAYER_NAME = "LampInput.csb";
    static constexpr Terms TERMS{.completes = LAMP_UNLOCKED, .needs = ITEM_RECORDER};
    static constexpr StateRange STATES{1, 2};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{1, 1, 2, 2, 1};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

// The left wall

/// Six tracks: bird or rabbit.
struct RefrigeratorDoorInput final : BarLock<RefrigeratorDoorInput> {
    static constexpr auto LAYER_NAME = "RefrigeratorDoorInput.csb";
    /// The keys on the door, in the room and in the refrigerator's close-up.
    static constexpr auto PLATE = "tracks";
    static constexpr Terms TERMS{.completes = FRIDGE_DOOR_UNLOCKED, .blockSeconds = 3};
    static constexpr StateRange STATES{1, 2};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{2, 2, 1, 1, 2, 2};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// The tree's lights: red ball, green diamond and blue drop.
struct RefrigeratorTopInput final : SequenceLock<RefrigeratorTopInput> {
    static constexpr auto LAYER_NAME = "RefrigeratorTopInput.csb";
    static constexpr Terms TERMS{.completes = FRIDGE_TOP_UNLOCKED, .needs = ITEM_STAR};
    static constexpr int BUTTON_COUNT = 3;
    static constexpr std::array CORRECT_ARRAY{3, 1, 2, 1, 3};
};

/// Three dolls: bear, rabbit, cat or penguin.
struct RefrigeratorBottomInput final : BarLock<RefrigeratorBottomInput> {
    static constexpr auto LAYER_NAME = "RefrigeratorBottomInput.csb";
    /// The keys on the crisper, inside the refrigerator.
    static constexpr auto PLATE = "dolls";
    static constexpr Terms TERMS{.completes = FRIDGE_BOTTOM_UNLOCKED, .needs = ITEM_RECORDER};
    static constexpr StateRange STATES{1, 4};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{1, 4, 2};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// Four pennants: bell, star, fir or moon.
struct TvDrawerInputTop final : BarLock<TvDrawerInputTop> {
    static constexpr auto LAYER_NAME = "TvDrawerInputTop.csb";
    static constexpr Terms TERMS{.completes = TV_TOP_UNLOCKED};
    static constexpr StateRange STATES{1, 4};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{4, 4, 1, 1};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// The snowmen's six lollipop arrows, clockwise from up.
struct TvDrawerInputCenter final : BarLock<TvDrawerInputCenter> {
    static constexpr auto LAYER_NAME = "TvDrawerInputCenter.csb";
    static constexpr Terms TERMS{.completes = TV_CENTER_UNLOCKED};
    static constexpr StateRange STATES{1, 8};
    static constexpr std::array DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
    static constexpr std::array CORRECT_BAR_LIST{3, 5, 7, 1, 8, 6};
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// Presents on six wagons. The last three may be overloaded.
struct TvDrawerInputBottom final : BarLock<TvDrawerInputBottom> {
    static constexpr auto LAYER_NAME = "TvDrawerInputBottom.csb";
    static constexpr Terms TERMS{.completes = TV_BOTTOM_UNLOCKED};
    static constexpr StateRange STATES{0, 4};
    static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
    static constexpr std::array CORRECT_BAR_LIST{2, 4, 1, 3, 1, 4};
    static inline auto currentBarList = DEFAULT_BAR_LIST;

private:
    bool showsAnswer() const override;
};

/// The six digits of the vending machine's roulette.
struct TvDrawerInputCenter2 final : DigitLock<TvDrawerInputCenter2> {
    static constexpr auto LAYER_NAME = "TvDrawerInputCenter2.csb";
    /// The middle drawer's front once this is its lock, the machine's display in small.
    static constexpr auto PLATE = "display";
    static constexpr Terms TERMS{.completes = TV_CENTER_UNLOCKED_2, .needs = ITEM_COIN_2};
    static constexpr std::array DEFAULT_PASSWORDS{0, 0, 0, 0, 0, 0};
    static constexpr std::array CORRECT_PASSWORDS{4, 0, 8, 2, 1, 7};
    static inline auto currentPasswords = DEFAULT_PASSWORDS;
};
