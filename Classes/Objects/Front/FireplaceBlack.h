#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The corner of the black fireplace, the snowman in his tub and the sofa.
class FireplaceBlackView final : public StandardView<FireplaceBlackView> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlackView.csb";

    /// What this view and the front wall show of the corner: the fire and the snowman, the logs of the first round and
    /// the gingerbread man of the second, who looks out through the fireplace's window.
    static void showCorner(const Page& picture, Faded faded = {});

    void loadLayer() override;

private:
    void setup() override;
};

/// The snowman beside the fireplace. When he has melted, his carrot is left.
class SnowmanFireplace final : public StandardView<SnowmanFireplace> {
public:
    static constexpr auto LAYER_NAME = "SnowmanFireplace.csb";

    void loadLayer() override;

private:
    void setup() override { setItemEvent(ITEM_CARROT, part(Name::CARROT)); }
};

/// The black fireplace. Its door has a lock in each round, and guards first the logs and then a gingerbread man.
class FireplaceBlack final : public StandardView<FireplaceBlack> {
public:
    static constexpr auto LAYER_NAME = "FireplaceBlack.csb";

    /// The fire, the snowman in his tub and the carrot that he leaves when it melts him, in any picture of them.
    static void showFireAndSnowman(const Page& picture, Faded faded = {});
    /// The door, and the logs or the gingerbread man behind it while it stands open, in any picture of them.
    static void showDoor(const Page& picture, bool open);

    void loadLayer() override;
    void open();
    /// Shuts the door; the view stays.
    void close();

private:
    void setup() override;
    void tapDoor();
    void lightFire();
    void showThroughWindow();
    void swingDoor(bool open);

    /// The snowman's close-up last opened from here, which may still lie in front.
    Ptr<SnowmanFireplace> _snowman;
};
