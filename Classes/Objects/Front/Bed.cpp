/*
 * Leads from the bed to its close-ups and plays the recorder scene. Using the recorder there is
 * what `isGirlInBed` reads, so in the first round `Bed::loadLayer` then makes her transparent.
 */
#include "Classes/Objects/Front/Bed.h"

#include "Classes/Objects/Front/FrontWallState.h"
#include "Engine/Particles/ParticleSystem.h"

void Bed::setup()
{
    opens<BedSantaBag>(Name::SANTA);
    onTap(Name::GIRL, [this] {
        // Her part stays tappable when transparent, and the same spot then leads to the dolls.
        if (isTransparent(Name::GIRL))
            showNextLayer(BedDoll::create());
        else
            showNextLayer(BedGirl::create());
    });
}

void Bed::loadLayer()
{
    showIf(Name::SANTA, isSantaAtTheBed());
    // The match stick in his pouch, and his thought of the key.
    showIf(Name::DRIVER, isUsed(ITEM_ENERGY_DRINK) && !isGot(ITEM_SANTAS_MATCH_STICK));
    showIf(Name::NONE, isSackLeftBehind());
    opaqueIf(Name::GIRL, isGirlInBed());
}

void BedGirl::setup()
{
    sleepAction();
    part<Engine::ParticleSystem>(Name::PARTICLE)->stopSystem();
    onTap([this] {
        // Checked before `_murmuring`, so a murmur never holds up the recorder.
        if (isSelected(ITEM_RECORDER))
            playRecorder();
        else if (!_murmuring)
            murmur();
    });
}

void BedGirl::playRecorder()
{
    blockInputAtMost(8);
    animate(Name::ACTION_, Actions::fadeIn(1));
    after(1, [this] {
        useItem(ITEM_RECORDER);
        playEffect(Sound::RECORDER);
        playEffectAfter(1.5f, Sound::RECORDER);
        playEffectAfter(3, Sound::SLEEP_GIRL);
        part<Engine::ParticleSystem>(Name::PARTICLE)->resetSystem();
    });
    after(4.5f, [this] { part<Engine::ParticleSystem>(Name::PARTICLE)->stopSystem(); });
    // Black is full at 6 seconds and `close` runs at 7. Its further second fills the 8 of blocked
    // input.
    animate(Name::BLACK, Actions::delay(5), Actions::fadeIn(1), Actions::delay(1), Actions::call([this] { close(); }));
}

void BedGirl::murmur()
{
    _murmuring = true;
    playEffect(Sound::SLEEP_GIRL);
    after(4, [this] { _murmuring = false; });
}
