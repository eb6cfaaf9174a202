#pragma once

#include "Classes/Objects/Back/Suitcase.h"
#include "Classes/Objects/Back/Train.h"

/// The corner with the suitcase and the toy train.
class SuitcaseView final : public StandardView<SuitcaseView> {
public:
    static constexpr auto LAYER_NAME = "SuitcaseView.csb";

    void loadLayer() override
    {
        opaqueIf(Name::OPEN, isUsed(ITEM_KEY));
        showIf(Name::OBJ, isSecondRound());
        showIf(Name::BONUS, isSecondRound() && !isGot(GINGER_ON_TRAIN));
        showIf(Name::BALL, !isComplete(CANNON_FIRED));
        showIf(Name::DOLL, isComplete(NUTCRACKER_GONE));
    }

private:
    void setup() override
    {
        opens<Suitcase>(Name::OPEN);
        opens<Train>(Name::TRAIN);
    }
};
