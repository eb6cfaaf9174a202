"""What the recipes are made from. A sound is an array of samples; times are seconds, pitches hertz.

Wherever a curve is asked for, it is a list of values spread evenly over the sound's length.
"""

import numpy as np
from scipy import signal

RATE = 44100
dice = np.random.RandomState()


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, values):
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def full(sound):
    """The sound with a peak of 1, so that the gains in a recipe compare like with like."""
    return sound / np.abs(sound).max()


def swell(sound, levels):
    """The sound under a curve of levels, with both ends rounded off."""
    time = np.arange(len(sound)) / RATE
    edges = np.minimum(1, np.minimum(time, time[::-1]) / 0.004)
    return sound * curve(len(sound) / RATE, levels) * edges


def struck(sound):
    """The sound starting at once and dying away by 60 dB over its length."""
    time = np.arange(len(sound)) / RATE
    return full(sound * np.minimum(1, time / 0.0007) * 1000 ** (-time / time[-1]))


def band(sound, low, high):
    return full(signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound))


def noise(seconds, low, high):
    return band(dice.standard_normal(samples(seconds)), low, high)


def tone(seconds, pitches, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(curve(seconds, pitches)) / RATE
    return full(sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1)))


def pulses(seconds, rates, jitter):
    """Uneven clicks at a curve of rates: a hinge that sticks and slips, a throat, an engine."""
    rate, train, at = curve(seconds, rates), np.zeros(samples(seconds)), 0.0
    while at < len(train):
        train[int(at)] = dice.uniform(0.6, 1)
        at += RATE / rate[int(at)] * dice.uniform(1 - jitter, 1 + jitter)
    return train


def crackle(seconds, rates, low, high):
    """Sparks or creases at random moments, most of them faint."""
    count = samples(seconds)
    sparks = (dice.rand(count) < curve(seconds, rates) / RATE) * dice.rand(count) ** 2
    return band(np.convolve(sparks, struck(noise(0.012, low, high)), "full")[:count], low, high)


def body(sound, pitches, sharpness):
    """The sound as it rings through something hollow, each resonance weaker than the last."""
    rings = (full(signal.lfilter(*signal.iirpeak(pitch, sharpness, RATE), sound)) for pitch in pitches)
    return full(sum(ring * 0.7**n for n, ring in enumerate(rings)))


def mix(*layers):
    """Adds layers given as (start, gain, sound)."""
    out = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        out[samples(start) : samples(start) + len(sound)] += gain * sound
    return full(out)


def _solid(pitch, seconds, overtones, falloff, contact):
    partials = [
        (0, falloff**n, struck(tone(seconds / ratio**0.5, [pitch * ratio])))
        for n, ratio in enumerate(overtones)
        if pitch * ratio < 15000
    ]
    return mix(*partials, (0, contact, struck(noise(min(seconds, 0.03), pitch, min(pitch * 9, 14000)))))


def wood(pitch, seconds):
    return _solid(pitch, seconds, (1, 1.58, 2.31, 3.42, 4.9, 6.7), 0.68, 0.9)


def metal(pitch, seconds):
    return _solid(pitch, seconds, (1, 1.006, 1.73, 2.33, 2.76, 3.91, 5.4), 0.75, 0.5)


def thud(pitch, seconds):
    return mix(
        (0, 1, struck(tone(seconds, [pitch * 1.6, pitch, pitch * 0.85, pitch * 0.8], (1, 0.35, 0.12)))),
        (0, 0.6, struck(noise(seconds * 0.7, pitch, pitch * 7))),
    )


def bubble(pitch, seconds):
    return struck(tone(seconds, [pitch, pitch * 1.5, pitch * 2.1]))


def latch(pitch):
    return mix((0, 0.7, metal(pitch, 0.05)), (0.045, 1, metal(pitch * 0.8, 0.09)), (0.045, 0.6, wood(pitch / 4, 0.07)))


def creak(seconds, rates, pitch):
    hinge = body(pulses(seconds, rates, 0.05), [pitch * ratio for ratio in (1, 1.7, 2.6, 3.9, 5.3)], 16)
    return swell(hinge, [0.2, 0.9, 0.6, 1, 0.8, 0.5, 0])


def in_cabin(sound, wet=0.12):
    """The sound in stereo, with the short echo of a timber room."""
    channels = []
    for _ in range(2):
        echo = np.concatenate([np.zeros(samples(0.009)), struck(noise(0.32, 180, 4500))])
        response = echo * wet / np.sqrt(np.sum(echo**2))
        response[0] = 1
        channels.append(signal.fftconvolve(sound, response))
    return np.stack(channels, axis=1)
