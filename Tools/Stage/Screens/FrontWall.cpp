/*
 * Registers the front wall's view classes in the screen table by class name, each created afresh
 * and shown as the next layer when opened.
 */
#include "Classes/Objects/Front/Bed.h"
#include "Classes/Objects/Front/Child.h"
#include "Classes/Objects/Front/FireplaceBlack.h"
#include "Classes/Objects/Front/SantaFloor.h"
#include "Classes/Objects/Front/SnowmanRed.h"
#include "Classes/Objects/Front/Sofa.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addFrontWall(Table& table)
{
    addViews<Bed, BedGirl, BedDoll, BedSantaBag, SantaFloor, SantaFloorBag, FireplaceBlackView, FireplaceBlack,
             SnowmanFireplace, Sofa, SnowmanRed, Child>(table);
}
