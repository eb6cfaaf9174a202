#include "Classes/Objects/Right/Toaster.h"

using namespace Actions;

namespace {

constexpr float LEVER_DOWN_SECONDS = 3;
constexpr float POP_SECONDS = 1.4f;
constexpr float HOP_SECONDS = 1.2f;
constexpr float POP_HEIGHT = 150;
constexpr float THROW_HEIGHT = 100;

/// Up quickly, a moment at the top, and down.
Action hop(float delay, float height)
{
    return sequence(Actions::delay(delay), easeInOut(moveBy(0.4f, {0, height})), Actions::delay(0.2f),
                    easeInOut(moveBy(0.6f, {0, -height})));
}

} // namespace

void Toaster::setup()
{
    setBonusGameItem(GINGER_IN_TOASTER, part(Name::BONUS));
    // He is caught only in the air.
    part(Name::BONUS)->setTouchEnabled(false);
    onTap(Name::LEVER, [this] { tapLever(); });
}

void Toaster::loadLayer()
{
    opaqueIf(Name::LEFT, isToastInTheToaster());
    opaqueIf(Name::RIGHT, isToastInTheToaster());
}

void Toaster::tapLever()
{
    if (isSelected(ITEM_BREAD)) {
        useItem(ITEM_BREAD);
        blockInputAtMost(1);
        playEffect(Sound::GREATE);
        animate(Name::LEFT, fadeIn(1));
        animate(Name::RIGHT, fadeIn(1));
    } else if (isOpaque(Name::LEFT)) {
        lever();
        after(LEVER_DOWN_SECONDS, [this] { popSlices(); });
        // The lever is free again a moment after the last slice has landed.
        constexpr auto POPS = ToasterDrawerInputCenter::CORRECT_ARRAY.size();
        after(LEVER_DOWN_SECONDS + (POPS - 1) * POP_SECONDS + HOP_SECONDS + 0.2f,
              [this] { part(Name::LEVER)->setTouchEnabled(true); });
    } else if (isHiding(GINGER_IN_TOASTER)) {
        // Not while he is still fading from a catch: he would fly again, unseen, and be counted twice.
        lever();
        after(LEVER_DOWN_SECONDS, [] { playEffect(Sound::RANGE); });
        throwGingerbreadMan();
    }
}

void Toaster::lever()
{
    part(Name::LEVER)->setTouchEnabled(false);
    for (const float click : {0.2f, 0.4f, 0.6f})
        playEffectAfter(click, Sound::DIAL, 0.5f);
    animate(Name::LEVER, easeInOut(fadeIn(1)), delay(0.5f), easeInOut(fadeOut(1)));
}

void Toaster::popSlices()
{
    // In the order of the buttons of the middle drawer's lock: left, right.
    constexpr std::array SLICES{Name::LEFT, Name::RIGHT};

    float start = 0;
    for (const int button : ToasterDrawerInputCenter::CORRECT_ARRAY) {
        after(start, [] { playEffect(Sound::RANGE); });
        part(SLICES.at(button - 1))->runAction(hop(start, POP_HEIGHT));
        start += POP_SECONDS;
    }
}

void Toaster::throwGingerbreadMan()
{
    after(LEVER_DOWN_SECONDS + 0.2f, [this] { part(Name::BONUS)->setTouchEnabled(true); });
    part(Name::BONUS)->runAction(sequence(hop(LEVER_DOWN_SECONDS, THROW_HEIGHT), call([this] {
                                              part(Name::BONUS)->setTouchEnabled(false);
                                              part(Name::LEVER)->setTouchEnabled(true);
                                          })));
}
