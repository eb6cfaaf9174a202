#include "Classes/Objects/Opening.h"
#include "Classes/Scenes/LineAt.h"
#include "Classes/Scenes/TutorialLayer.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addStory(Table& table)
{
    // The story window comes up inside the opening three seconds after it.
    addViews<Opening>(table);
    addOverlays<TutorialLayer>(table);
    // The invitation belongs to whatever scene is current, the title as a rule.
    table["LineAt"] = {[](int) { currentSceneLayer()->addChild(LineAt::create()); }, false};
}
