#pragma once

#include "Classes/Objects/Snowman.h"

/// The floor under the green snowman, where snow has been spilt and walked over.
class SnowmanGreenFloor final : public StandardView<SnowmanGreenFloor> {
public:
    static constexpr auto LAYER_NAME = "SnowmanGreenFloor.csb";

    void loadLayer() override { }
};

/// The snowman in the top hat. In the second round a gingerbread man hides behind his right lollipop, his head out.
class SnowmanGreen final : public StandardView<SnowmanGreen, Snowman> {
public:
    static constexpr auto LAYER_NAME = "SnowmanGreen.csb";

private:
    void setup() override
    {
        Snowman::setup();
        setBonusGameItem(GINGER_AT_SNOWMAN, part(Name::BONUS));
        lollipopToggled();
        opens<SnowmanGreenFloor>(Name::OBJ);
    }

    void lollipopToggled() override
    {
        // Until he is caught he peeks from behind the lollipop, as the room shows him; that picture fades with it.
        constexpr auto PEEKING = "peeking";
        Page(part(Name::RIGHT)).showIf(PEEKING, isSecondRound() && !isGot(GINGER_AT_SNOWMAN));
        showIf(Name::BONUS, isTransparent(Name::RIGHT) && !isGot(GINGER_AT_SNOWMAN));
    }
};
