#!/bin/sh
# Makes the encoded sounds in this folder anew from Scores/ and Recipes/: all of them, or those named,
# as in "./rebuild.sh bgm_game.mp3 dial.m4a". The results are committed, so only this script needs:
#
#   apt install abcmidi fluidsynth fluid-soundfont-gm ffmpeg python3-numpy python3-scipy
#
# The scores are ABC; on channel 10 a note picks a drum by its General MIDI number.
exec /usr/bin/python3 -B "$(dirname "$0")/Recipes/render.py" "$@"
