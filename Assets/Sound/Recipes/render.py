"""Plays the scores, makes the effects, levels them all and encodes them beside this folder."""

import re
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path
from typing import NamedTuple

import numpy as np
from effects import RECIPES
from scipy import ndimage, signal
from workshop import RATE, dice, in_cabin, samples

FOLDER = Path(__file__).resolve().parent.parent
INSTRUMENTS = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", "2"]

# An effect at full volume and music at the game's volume must add up to less than full scale.
EFFECT_PEAK = 0.6
MUSIC_PEAK = 0.75


class Track(NamedTuple):
    loudness: float  # LUFS, chosen so that the room's music is near -29 at the game's volume, under every effect
    kilobits: int
    loop: float = 0  # the score's exact length in seconds, if it loops
    skip: float = 0  # seconds cut from the start


MUSIC = {
    "opening.mp3": Track(-24, 112, loop=24 * 3 * 60 / 90),
    "bgm_game.mp3": Track(-19, 128, loop=32 * 4 * 60 / 96),
    "bgm_ginger.mp3": Track(-25, 112, loop=32 * 4 * 60 / 112),
    "stageclear.mp3": Track(-16, 128, skip=0.1),
    "bgm_title.mp3": Track(-24, 96),
    "bgm_game1.mp3": Track(-19, 80),
    "bgm_game2.mp3": Track(-19, 80),
    "drum-roll1.mp3": Track(-22, 80),
}

# Effects that have a score: loudness in LUFS, and the seconds after which they are silent.
JINGLES = {
    "correct.mp3": (-17, 1.7),
    "XXXXXXXXgreate.mp3": (-17, 1.8),
    "itemGet.mp3": (-18, 1.1),
    "itemGet2.mp3": (-20, 0.6),
    "decision3.mp3": (-16, 0.9),
    "recorder.mp3": (-18, 1.5),
    "roll-finish1.mp3": (-16, 1.8),
}


def perform(file):
    """The score of the same name, played on sampled instruments until its echo has died."""
    score = FOLDER / "Scores" / Path(file).with_suffix(".abc")
    with tempfile.TemporaryDirectory() as scratch:
        midi, raw = f"{scratch}/score.mid", f"{scratch}/score.raw"
        remarks = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if re.search("Error|Warning", remarks):
            sys.exit(f"{score}:\n{remarks}")
        hall = ["-C0", "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.8"]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *hall, *output, INSTRUMENTS, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def power(sound):
    """Each sample's power, weighted roughly as the ear weighs it."""
    bass_cut = signal.lfilter(*signal.butter(2, 50, "highpass", fs=RATE), sound, axis=0)
    treble_lift = signal.lfilter(*signal.bilinear([1.585, 2 * np.pi * 1700], [1, 2 * np.pi * 1700], RATE), bass_cut, axis=0)
    return np.sum(treble_lift**2, axis=1)


def levelled(sound, mean_power, loudness, peak):
    """The sound at the given loudness, with the gain dipping smoothly round any sample above the peak."""
    sound = sound * np.sqrt(10 ** ((loudness + 0.7) / 10) / mean_power)
    allowed = peak / np.maximum(np.abs(sound).max(axis=1), peak)
    reach = samples(0.01)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, 2 * reach, mode="wrap"), reach, mode="wrap")
    return sound * gain[:, None]


def louder_than(sound, fraction):
    heights = np.abs(sound).max(axis=1)
    return np.flatnonzero(heights > fraction * heights.max())


def faded_out(sound, seconds):
    return sound * np.minimum(1, np.arange(len(sound))[::-1] / samples(seconds))[:, None]


def music(file):
    track = MUSIC[file]
    sound = perform(file)[samples(track.skip) :]
    if track.loop:
        # What still rings after the last bar goes under the first, so the seam is like any other bar line.
        sound, ringing = np.split(sound, [samples(track.loop)])
        sound[: len(ringing)] += faded_out(ringing, 0.5)
    else:
        sound = faded_out(sound[: louder_than(sound, 0.002)[-1]], 0.5)
    return levelled(sound, power(sound).mean(), track.loudness, MUSIC_PEAK), track.kilobits


def effect(file):
    if file in JINGLES:
        loudness, seconds = JINGLES[file]
        sound = faded_out(perform(file)[: samples(seconds)], seconds / 4)
    else:
        dice.seed(zlib.crc32(file.encode()))
        recipe, loudness = RECIPES[file]
        sound = in_cabin(recipe())
    start = max(0, louder_than(sound, 0.05)[0] - samples(0.002))
    sound = faded_out(sound[start : louder_than(sound, 0.001)[-1] + samples(0.02)], 0.02)
    sound[: samples(0.001)] *= np.linspace(0, 1, samples(0.001))[:, None]
    # The ear judges a short sound by its loudest fifth of a second.
    loudest = ndimage.uniform_filter1d(power(sound), samples(0.2), mode="constant").max()
    return levelled(sound, loudest, loudness, EFFECT_PEAK), 128


def encode(file, sound, kilobits):
    # The MP3 header records the encoder's padding, which lets the game cut it off and loop exactly.
    codec = ["-c:a", "aac" if file.endswith(".m4a") else "libmp3lame", "-b:a", f"{kilobits}k"]
    command = ["ffmpeg", "-v", "error", "-y", *RAW, "-i", "-", *codec, "-fflags", "+bitexact", FOLDER / file]
    subprocess.run(command, input=sound.astype(np.float32).tobytes(), check=True)


if __name__ == "__main__":
    for name in sys.argv[1:] or [*MUSIC, *JINGLES, *RECIPES]:
        print(name)
        encode(name, *(music if name in MUSIC else effect)(name))
