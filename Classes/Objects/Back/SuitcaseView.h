#pragma once

#include "Classes/Objects/Back/Suitcase.h"
#include "Classes/Objects/Back/Train.h"
#include "Classes/Objects/Back/Tree.h"

/// The corner with the suitcase and the toy train.
class SuitcaseView final : public StandardView<SuitcaseView> {
public:
    static constexpr auto LAYER_NAME = "SuitcaseView.csb";

    /// The suitcase, open once its key has turned, and the gingerbread man who rides the train, in this view or on
    /// the wall.
    static void showSuitcaseAndTrain(const Page& picture, Faded faded = {})
    {
        picture.showIf(Name::OPEN, isUsed(ITEM_KEY), faded);
        picture.showIf(Name::BONUS, isHiding(GINGER_ON_TRAIN));
    }

    void loadLayer() override
    {
        // The open suitcase is also the spot that leads to it.
        showSuitcaseAndTrain(*this, {Name::OPEN});
        showIf(Name::OBJ, isSecondRound());
        Tree::showBallAndNutcracker(*this);
    }

private:
    void setup() override
    {
        opens<Suitcase>(Name::OPEN);
        opens<Train>(Name::TRAIN);
    }
};
