#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The corner of the black fireplace, the snowman in his tub and the sofa.
class FireplaceBlackView final : public StandardView<FireplaceBlackView> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlackView.csb";

    void loadLayer() override;

private:
    void setup() override;
};

/// The black fireplace. Its door has a lock in each round, and guards first the logs and then a gingerbread man.
class FireplaceBlack final : public StandardView<FireplaceBlack> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlack.csb";

    void loadLayer() override;
    void open();
    /// Shuts the door; the view stays.
    void close();

private:
    void setup() override;
    void tapDoor();
    void lightFire();
    void showThroughWindow();
};

/// The snowman beside the fireplace. When he has melted, his carrot is left.
class SnowmanFireplace final : public StandardView<SnowmanFireplace> {
public:
    static constexpr auto LAYER_NAME = "SnowmanFireplace.csb";

    void loadLayer() override;

private:
    void setup() override { setItemEvent(ITEM_CARROT, part(Name::CARROT)); }
};
