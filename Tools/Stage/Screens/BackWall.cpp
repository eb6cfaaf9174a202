/*
 * Registers the back wall's view classes in the stage's screen table under their class names, so
 * that `open` can create one and hand it to `Page::showNextLayer`.
 */
#include "Classes/Objects/Back/CannonView.h"
#include "Classes/Objects/Back/Car.h"
#include "Classes/Objects/Back/CarLever.h"
#include "Classes/Objects/Back/SnowmanBlue.h"
#include "Classes/Objects/Back/SuitcaseKey.h"
#include "Classes/Objects/Back/SuitcaseView.h"
#include "Classes/Objects/Back/Tree.h"
#include "Classes/Objects/Back/TreeStar.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addBackWall(Table& table)
{
    addViews<SnowmanBlue, Lamp>(table);
    addViews<Tree, TreeStar, Car, CarLever, CannonView, Cannon>(table);
    addViews<SuitcaseView, Suitcase, SuitcaseKey, Train>(table);
}
