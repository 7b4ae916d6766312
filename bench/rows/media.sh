# From the tap on a local 720p video in the media list to its first picture full screen, on a display of its own.
figure() { grep -oP "\b$1=\K\S+" <<<"$2"; }

video=$PWD/build/$preset/sample/server/publications/bio1/content/required/content/zelle-video.mp4
opening=$(xvfb-run -a -s "-screen 0 1024x1024x24" "$bin/bench-video-open" "$video" 2>/dev/null)
row "Video: from the tap to the first picture, 720p, without the panel's animation" \
    "$(figure first_picture_ms "$opening") ms (first time $(figure cold_ms "$opening") ms; animation $(figure animation_ms "$opening") ms)" \
    "under 500 ms"
