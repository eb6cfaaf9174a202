"""The effects that no instrument plays. Each names its file and its loudness in LUFS.

The game plays some at a fraction of full volume, so the figures differ more than what is heard.
"""

import numpy as np
from workshop import (
    band, body, bubble, clock, crackle, creak, dice, latch, metal, mix, noise, pulses, struck, swell, thud, tone, wood,
)

RECIPES = {}


def effect(file, loudness):
    def register(recipe):
        RECIPES[file] = (recipe, loudness)
        return recipe

    return register


# Taps: heard hundreds of times, so short and round.


def pluck(pitch):
    return mix((0, 1, struck(tone(0.2, [pitch]))), (0, 0.2, struck(tone(0.05, [pitch * 4]))))


@effect("se_on.mp3", -18)
def yes():
    return mix((0, 0.8, pluck(784)), (0.055, 1, pluck(1175)))


@effect("se_off.mp3", -18)
def no():
    return mix((0, 1, pluck(587)), (0.065, 0.9, pluck(392)))


@effect("switching.mp3", -18)
def turn():
    return mix((0, 0.6, wood(330, 0.07)), (0, 1, swell(noise(0.17, 450, 1700), [0.3, 1, 0.45, 0.15, 0])))


@effect("vanity_btn.mp3", -24)
def button():
    return mix((0, 1, wood(620, 0.07)), (0.04, 0.3, wood(930, 0.04)))


@effect("blink1.mp3", -10.5)
def lollipop():
    return mix((0, 1, bubble(700, 0.16)), (0.07, 0.9, bubble(1050, 0.26)))


@effect("pi.mp3", -24)
def beep():
    return swell(tone(0.05, [1568], (1, 0, 0.12)), [1, 1, 0.7])


@effect("dial.m4a", -17.5)
def ratchet():
    return mix((0, 0.5, metal(2100, 0.04)), (0.022, 1, metal(1500, 0.08)), (0.022, 0.9, wood(480, 0.09)))


# Doors and drawers


@effect("drawer-open1.m4a", -14)
def drawer():
    runners = body(pulses(0.36, [70, 170, 210, 110], 0.6), [210, 390, 720, 1300], 5)
    return mix(
        (0, 0.5, wood(260, 0.08)),
        (0, 0.9, swell(runners, [0.4, 1, 0.9, 0.5])),
        (0, 0.3, swell(noise(0.36, 700, 3200), [0.3, 1, 0.8, 0.3])),
        (0.35, 0.9, wood(185, 0.2)),
    )


@effect("door_close_light.m4a", -20)
def shut():
    return mix((0, 1, wood(205, 0.2)), (0, 0.6, thud(105, 0.18)), (0.035, 0.3, metal(1750, 0.05)))


@effect("door_open_light.mp3", -18)
def small_door():
    return mix((0, 1, latch(2300)), (0.11, 0.5, creak(0.32, [240, 380, 470], 950)))


@effect("door_open.mp3", -20)
def door():
    return mix(
        (0, 0.9, latch(1350)),
        (0.08, 0.8, wood(140, 0.25)),
        (0.16, 0.5, creak(0.55, [70, 130, 170, 120], 520)),
        (0.12, 0.2, swell(noise(0.7, 120, 650), [0, 1, 0.5, 0])),
    )


@effect("door_open_old.mp3", -19)
def old_door():
    return mix(
        (0, 0.9, latch(900)),
        (0.05, 0.7, thud(80, 0.3)),
        (0.18, 1, creak(1.7, [22, 45, 110, 165, 140, 230, 290, 150, 40], 410)),
    )


@effect("refrigerator_open.mp3", -20)
def fridge_seal():
    """Serves for opening and for shutting: a rubber seal, and bottles that shiver."""
    return mix(
        (0, 1, thud(115, 0.22)),
        (0, 0.5, struck(noise(0.22, 400, 2200))),
        (0.07, 0.16, metal(2450, 0.25)),
        (0.14, 0.11, metal(2900, 0.3)),
        (0.05, 0.05, swell(tone(0.55, [100], (1, 0.7, 0.4, 0.2)), [0, 1, 0.6, 0])),
    )


# Things in hand


@effect("cushion.mp3", -18.5)
def cushion():
    return mix(
        (0, 1, swell(noise(0.3, 110, 520), [0.3, 1, 0.45, 0.2, 0.07, 0])),
        (0, 0.2, swell(noise(0.34, 900, 3800), [0.4, 1, 0.3, 0.4, 0.1, 0])),
    )


@effect("knife.mp3", -21)
def bread_knife():
    def stroke(teeth, low):
        blade = band(np.convolve(pulses(0.22, teeth, 0.25), struck(noise(0.02, low, 6000))), low, 5000)
        return swell(mix((0, 1, blade), (0, 0.6, crackle(0.22, [250], 900, 4000))), [0.4, 1, 0.8, 0])

    return mix(
        (0, 0.8, stroke([70, 130, 90], 1100)),
        (0.26, 0.65, stroke([60, 105, 70], 700)),
        (0.52, 0.8, stroke([80, 150, 100], 1000)),
        (0.8, 1, wood(290, 0.14)),
    )


@effect("screw.m4a", -17)
def screw():
    return mix(
        (0, 0.7, metal(2700, 0.04)),
        (0.02, 0.9, creak(0.15, [330, 560], 1500)),
        (0.2, 0.5, metal(2500, 0.04)),
        (0.22, 1, creak(0.15, [390, 680], 1650)),
        (0.41, 0.6, metal(3500, 0.2)),
    )


@effect("glass-break4.mp3", -17)
def smash():
    moments = 0.02 + 0.75 * dice.rand(38) ** 2
    shards = [(at, 0.5 * np.exp(-3 * at), metal(dice.uniform(1500, 5200), dice.uniform(0.05, 0.25))) for at in moments]
    return mix((0, 0.7, wood(420, 0.12)), (0, 1, struck(noise(0.4, 1000, 8000))), *shards)


@effect("paper-take2.mp3", -21.5)
def page():
    sheet = mix((0, 1, noise(0.26, 1100, 5500)), (0, 0.9, crackle(0.26, [260], 900, 6000)))
    return mix((0, 1, swell(sheet, [0.3, 0.7, 0.4, 1, 0.3, 0])), (0.17, 0.5, struck(noise(0.09, 250, 1400))))


@effect("paper-round1.mp3", -23)
def crumple():
    creases = mix(
        (0, 1, crackle(0.75, [900, 400, 1100, 300, 700, 150], 1200, 7500)),
        (0, 0.6, crackle(0.75, [200], 350, 1800)),
    )
    return swell(creases, [0.8, 1, 0.4, 1, 0.35, 0.8, 0.4, 0])


@effect("drink.mp3", -19)
def gulps():
    def gulp(pitch):
        throat = swell(tone(0.13, [pitch * 1.3, pitch, pitch * 1.5, pitch * 2.3], (1, 0.5, 0.2)), [0.4, 1, 0.6, 0])
        return mix((0, 0.35, wood(760, 0.03)), (0.01, 1, throat), (0.12, 0.4, bubble(pitch * 2.6, 0.11)))

    sigh = swell(body(noise(0.5, 300, 4000), [780, 1200, 2600], 6), [0, 1, 0.6, 0.3, 0])
    return mix((0, 1, gulp(170)), (0.34, 0.9, gulp(185)), (0.68, 1, gulp(205)), (1.05, 0.35, sigh))


# Machines


@effect("insert_coin.mp3", -20)
def coin():
    bounces = ((0, 1), (0.13, 0.6), (0.22, 0.5), (0.28, 0.35))
    return mix(
        *[(at, gain, metal(dice.uniform(2900, 3100), 0.3)) for at, gain in bounces],
        (0.28, 0.14, swell(body(pulses(0.22, [50, 90], 0.2), [3000, 5200], 30), [1, 0.5])),
        (0.52, 0.8, metal(2350, 0.45)),
        (0.52, 0.6, wood(380, 0.12)),
    )


@effect("VendingMachine.mp3", -18)
def vend():
    def can(pitch):
        return mix((0, 1, thud(pitch, 0.25)), (0, 0.6, metal(pitch * 3.7, 0.28)))

    return mix(
        (0, 0.4, latch(1100)),
        (0.03, 0.16, swell(tone(0.36, [80, 120, 120, 100], (0.6, 1, 0.7, 0.6, 0.4, 0.4, 0.2)), [0.5, 1, 1, 0.3])),
        (0.36, 0.6, can(150)),
        (0.52, 1, can(105)),
        (0.68, 0.4, can(130)),
        (0.77, 0.2, can(135)),
    )


@effect("range.mp3", -19)
def toaster():
    """Short enough to die away between pops, which come 1.4 s apart."""
    return mix((0, 0.8, wood(310, 0.09)), (0, 0.3, creak(0.16, [60, 35], 800)), (0.015, 1, metal(1976, 1.3)))


@effect("car.mp3", -17)
def car():
    """Two toots and a rising engine, up to the crash that follows 1 s later."""

    def toot(seconds):
        horn = sum(tone(seconds, [pitch], (1, 0.8, 0.7, 0.4, 0.3, 0.15)) for pitch in (415, 523))
        return swell(horn / 2, [1, 1, 0.9])

    engine = body(pulses(1.25, [32, 48, 75, 105, 115, 85], 0.08), [130, 270, 520, 1000], 3)
    return mix((0, 0.55, toot(0.11)), (0.17, 0.55, toot(0.24)), (0, 1, swell(engine, [0.4, 0.5, 0.8, 1, 0.9, 0])))


# Fire, shots and tumbles


@effect("fuse.mp3", -22)
def fizz():
    """Both the cannon's fuse and water on the fire: a hiss full of sparks, gone in 2 s."""
    return mix(
        (0, 0.6, struck(noise(0.5, 600, 4500))),
        (0, 0.6, swell(noise(2, 2200, 7000), [1, 0.8, 0.9, 0.7, 0.75, 0.6, 0.3, 0])),
        (0, 1, swell(crackle(2, [130, 100, 60], 900, 6000), [1, 1, 1, 0.8, 0])),
    )


@effect("bomb.mp3", -15)
def cannon():
    """Fired five times in 0.6 s, so one shot leaves room for the others."""
    blast = mix((0, 1, thud(68, 0.7)), (0, 0.9, struck(noise(0.3, 250, 3500))), (0, 0.8, struck(noise(1.4, 60, 650))))
    return np.tanh(2.2 * blast)


@effect("cracker2.mp3", -18)
def cork_gun():
    """The pop, then the cork's whistle over its flight of 1.5 s, and its knock on the board."""
    return mix(
        (0, 0.8, struck(noise(0.12, 500, 6000))),
        (0, 1, struck(tone(0.2, [620, 330, 280, 260], (1, 0.3)))),
        (0.06, 0.08, swell(tone(1.42, [2100, 1750, 1350, 900]), [0.3, 1, 0.7, 0.3])),
        (1.5, 0.6, wood(400, 0.16)),
    )


@effect("dhukushi.mp3", -18)
def thwack():
    """Something driven home: the corkscrew into its cork, the cannon's shot into the tree."""
    return mix(
        (0, 1, thud(140, 0.22)),
        (0, 0.7, wood(350, 0.1)),
        (0.02, 0.5, swell(noise(0.24, 1300, 4800), [1, 0.8, 0.3, 0.1, 0])),
    )


@effect("fall.mp3", -15)
def tumble():
    logs = ((0.1, 240), (0.19, 310), (0.36, 205), (0.47, 350), (0.6, 280), (0.68, 300))
    return mix(
        (0, 1, np.tanh(2 * thud(72, 0.55))),
        (0.27, 0.55, thud(88, 0.35)),
        *[(at, 0.6 - 0.6 * at, wood(pitch, 0.16)) for at, pitch in logs],
        (0.03, 0.1, struck(noise(1.2, 400, 2500))),
    )


@effect("collision.mp3", -17)
def bonk():
    stars = [(0.12 + 0.07 * n, 0.2, metal(pitch, 0.3)) for n, pitch in enumerate((2637, 2093, 2349, 1760))]
    return mix((0, 1, thud(120, 0.3)), (0, 0.8, metal(370, 0.45)), (0, 0.7, struck(noise(0.18, 500, 5000))), *stars)


@effect("jump.mp3", -18.5)
def boing():
    time = clock(0.5)
    pitches = (170 + 330 * (1 - np.exp(-7 * time))) * (1 + 0.1 * np.sin(2 * np.pi * 21 * time))
    return swell(tone(0.5, pitches, (1, 0.45, 0.25, 0.1)), [1, 0.8, 0.45, 0.2, 0.07, 0])


# People


@effect("Sleep_man.mp3", -20)
def snore():
    palate = np.convolve(pulses(1.25, [26, 34, 41, 36], 0.1), struck(noise(0.03, 70, 2200)))
    return mix(
        (0, 1, swell(body(palate, [150, 430, 950], 4), [0.3, 0.7, 1, 0.9, 0])),
        (0, 0.08, swell(noise(1.25, 700, 2600), [0.3, 0.8, 1, 0])),
        (1.45, 0.2, swell(noise(1.2, 450, 1700), [0, 1, 0.6, 0.3, 0])),
        (1.5, 0.09, swell(tone(1.05, [1250, 1150, 950, 720]), [0, 1, 0.7, 0])),
    )


@effect("Sleep_girl.mp3", -23)
def soft_breathing():
    hum = swell(tone(0.85, [392, 400, 350, 310, 294], (1, 0.22, 0.1, 0.03)), [0, 1, 0.8, 0.4, 0])
    return mix(
        (0, 0.7, swell(body(noise(0.95, 700, 6000), [1700, 2900, 4300], 4), [0.2, 0.6, 1, 0.8, 0])),
        (1.15, 0.8, swell(body(noise(1.3, 300, 3500), [850, 1400, 2700], 4), [0, 1, 0.6, 0.3, 0])),
        (1.2, 0.3, hum),
    )


@effect("clap.m4a", -19)
def applause():
    claps = []
    for person in range(16):
        hands, pace, gain = dice.uniform(750, 2100), dice.uniform(0.19, 0.3), dice.uniform(0.4, 1)
        for at in np.arange(person * 0.025, dice.uniform(2.8, 4), pace):
            clap = body(struck(noise(0.06, 400, 8000)), [hands * dice.uniform(0.93, 1.07), hands * 2.2], 2.5)
            claps.append((at + dice.uniform(0, 0.025), gain * dice.uniform(0.6, 1), clap))
    return swell(mix(*claps), [0.9, 1, 1, 0.8, 0.5, 0.15])
