#include "Classes/Gadgets/RurivezadUreza.h"
#include "Classes/Gadgets/SmartPhoneLayer.h"
#include "Classes/Gadgets/StoreInput.h"
#include "Classes/Scenes/GameScene.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addGadgets(Table& table)
{
    addViews<SmartPhoneLayer, RurivezadUreza>(table);
    // The prompt lies over the view on top, as the phone and the shop lay it.
    table["StoreInput"] = {[](int) {
        if (auto* game = GameScene::current())
            game->getObjectLayers().back()->addChild(StoreInput::create());
    }};
}
