#include "Classes/Objects/Back/Car.h"

#include "Classes/Objects/Back/BackWallState.h"
#include "Classes/Objects/Back/CarLever.h"
#include "Classes/Objects/Locks/Locks.h"

using namespace Actions;

void Car::setup()
{
    opens<CarLever>(Name::LADDER);
    if (isSecondRound())
        action();
}

void Car::loadLayer()
{
    opaqueIf(Name::LEFT, isSecondRound());
    opaqueIf(Name::RIGHT, isSecondRound());
    // Until the ladder is up, its unseen picture is the spot that leads to the winch.
    opaqueIf(Name::LADDER, isLadderUp());
    part(Name::LADDER)->setTouchEnabled(!isLadderUp());
    // The burst ball's litter.
    showIf(Name::OBJ, isPartyBallBurst());
}

void Car::action()
{
    runAction(sequence(delay(0.1f), call([this] { blink(); }), delay(12), call([this] { action(); })));
}

void Car::blink()
{
    // In the order of the lock's buttons.
    constexpr std::array LAMPS{Name::LEFT, Name::RIGHT};

    float start = 0.5f;
    for (const int button : ToasterDrawerInputCenter2::CORRECT_ARRAY) {
        animate(LAMPS[button - 1], delay(start), easeInOut(fadeOut(0.4f)), delay(0.2f), easeInOut(fadeIn(0.4f)));
        start += 1.5f;
    }
}
