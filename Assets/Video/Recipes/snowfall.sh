#!/usr/bin/env bash
# Films the title's snowy cabin with the stage, four seconds at 24 frames, and encodes it small, without sound:
#     Assets/Video/Recipes/snowfall.sh build/lumbervale-stage
set -euo pipefail
stage=${1:?the stage program}
here=$(cd "$(dirname "$0")" && pwd)
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
{
    # Past the invitation, once the snow has filled the sky.
    echo "wait 4"
    echo "tap close"
    echo "wait 1.5"
    for i in $(seq -w 0 95); do
        echo "wait 0.0416667"
        echo "shot $frames/f$i.png"
    done
} | "$stage" --lang en
ffmpeg -hide_banner -loglevel error -y -framerate 24 -i "$frames/f%02d.png" \
    -vf "crop=640:1000:0:0,zoompan=z='1+0.0015*on':x='iw/2-(iw/zoom/2)':y='ih/2-(ih/zoom/2)':d=1:s=320x500:fps=24,fade=in:0:10,fade=out:86:10,format=yuv420p" \
    -c:v libx264 -preset slow -crf 30 -an -movflags +faststart "$here/../snowfall.mp4"
