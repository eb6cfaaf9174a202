#include "Classes/Objects/Back/Lamp.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addBackWall(Table& table)
{
    addViews<Lamp>(table);
}
