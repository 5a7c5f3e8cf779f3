#!/usr/bin/env bash
# Regenerates assets/sounds/*.wav and assets/music/mirthwick_track.mp3.
# Usage: tools/soundgen/make-sounds.sh <build dir>   (needs the Debian package lame)
set -euo pipefail
build="${1:?build dir}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
cmake --build "$build" --target soundgen
"$build/tools/soundgen/soundgen" "$root/assets"
# Fixed settings and no ID3 tags keep the MP3 the same on every run. lame's
# own encoder tag (the first frame) must stay (so never pass -t): it records
# the encoder delay and padding, which the player cuts away so that the
# track decodes to exactly the tune's 16 s and loops without a gap.
lame --quiet -m m -b 64 --resample 22.05 --noreplaygain --nores \
  "$root/assets/music/mirthwick_track.wav" "$root/assets/music/mirthwick_track.mp3"
rm "$root/assets/music/mirthwick_track.wav"
