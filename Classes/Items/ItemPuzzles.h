#pragma once

#include "Classes/Items/ItemLayer.h"
#include "Classes/Objects/Locks/Locks.h"

/// Bar lists in the form a bar lock keeps, carried by four of the pictures, each its own: where its bars start, the
/// answer (the one three-bar lock's, the refrigerator's lower drawer) and where they stand. No picture draws bars, so
/// they stay where they start.
template <class Self>
struct ItemBars {
    static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0};
    static constexpr auto CORRECT_BAR_LIST = RefrigeratorBottomInput::CORRECT_BAR_LIST;
    static inline auto currentBarList = DEFAULT_BAR_LIST;
};

/// The piggy bank. The hammer breaks it for a coin.
class Bank final : public ItemPuzzle<Bank> {
public:
    static constexpr auto LAYER_NAME = "Bank.csb";

private:
    void tapped() override;
};

/// The toy gun. A tap shows its empty muzzle, which takes the cork.
class Gun final : public ItemPuzzle<Gun> {
public:
    static constexpr auto LAYER_NAME = "Gun.csb";

private:
    void setup() override;
    void tapped() override;

    Node* _muzzle = nullptr;
    Node* _corkInMuzzle = nullptr;
    Node* _corkInGun = nullptr;
};

/// The matchbox, and the match struck on it. Two taps open the box; late in the second round it holds a coin.
class Match final : public ItemPuzzle<Match>, public ItemBars<Match> {
public:
    static constexpr auto LAYER_NAME = "Match.csb";

    /// Whether the selected item is a stick that strikes on this box.
    bool canMix() const;

private:
    void setup() override;
    void tapped() override;
    void strike();
    void takeCoin();
    void fadeOutBox(float seconds);

    Node* _nearView = nullptr;
    Node* _tray = nullptr;
    Widget* _coin = nullptr;
};

/// The water bottle. One tap shows its cap, the next unscrews it.
class PetBottle final : public ItemPuzzle<PetBottle>, public ItemBars<PetBottle> {
public:
    static constexpr auto LAYER_NAME = "PetBottle.csb";

private:
    void setup() override;
    void tapped() override;

    Node* _neck = nullptr;
    Node* _capOff = nullptr;
};

/// Either half of the recorder. The other half joins it.
class Recorder final : public ItemPuzzle<Recorder>, public ItemBars<Recorder> {
public:
    static constexpr auto LAYER_NAME = "Recorder.csb";

    /// Whether the selected item is the other half.
    bool canMix() const;

private:
    void tapped() override;
};

/// The wine bottle. The corkscrew pulls its cork.
class Wine final : public ItemPuzzle<Wine>, public ItemBars<Wine> {
public:
    static constexpr auto LAYER_NAME = "Wine.csb";

private:
    void setup() override;
    void tapped() override;

    Node* _pulling = nullptr;
};
