/*
 * Gives both lollipops a tap handler and reports each change through `lollipopToggled`, which a
 * subclass may override.
 */
#include "Classes/Objects/Snowman.h"

void Snowman::setup()
{
    for (const auto* lollipop : {Name::LEFT, Name::RIGHT}) {
        onTap(lollipop, [this, lollipop] {
            // Read at each tap, not once in setup.
            if (!isSecondRound())
                return;
            playEffect(Sound::BTN_CUTE, 0.2f);
            opaqueIf(lollipop, isTransparent(lollipop));
            lollipopToggled();
        });
    }
}
