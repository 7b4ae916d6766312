# Recognition among 1,000 pages of three manuals, in simulated phone views. Making those takes a few minutes, once.
views=$cache/recognition/views
book=$cache/recognition/first-300

if [[ ! -f $views/truth.json ]]; then
    manuals=$cache/recognition/manuals
    rm -rf "$cache/recognition"
    mkdir -p "$manuals" "$book"
    (
        cd "$manuals"
        apt-get download ngspice-doc pyxplot-doc asymptote-doc
        for package in *.deb; do dpkg -x "$package" .; done
        find . -type f -name '*.pdf.gz' -exec gunzip {} +
    ) >&2
    bench/page-views make --pages 1000 --views 500 --seed 2 \
        --pdf "$manuals"/usr/share/doc/{ngspice-doc/manual,pyxplot/pyxplot,asymptote/asymptote}.pdf -- "$views"
    cp "$views"/targets/page_0{001..300}.jpg "$book"
fi

# figure NAME TEXT: the value of NAME=VALUE in a program's output.
figure() { grep -oP "\b$1=\K\S+" <<<"$2"; }

"$bin/bench-recognition" "$views/targets" "$views/frames" >"$cache/recognition/answers.jsonl"
score=$(bench/page-views score "$views" "$cache/recognition/answers.jsonl")
row "Recognition among 1,000 pages: recall" "$(figure recall "$score")" "at least 0.95"
row "Recognition: wrong pages in 400" "$(figure wrong_pages "$score")" "at most 2"
row "Recognition: false finds" "$(figure false_finds "$score")" "at most 2/100"
row "Recognition: corner error" "$(figure corner_px "$score") px" "at most 1.5 px"
row "Recognition: one search, median" "$(figure median_ms "$score") ms" "at most 70 ms"

tracking=$("$bin/bench-page-tracking" "$views"/targets/page_{0100..1000..100}.jpg)
row "Tracking: one frame, median and 95th percentile" \
    "$(figure frame_ms "$tracking") ms, $(figure frame_p95_ms "$tracking") ms" "at most 10 ms"
row "Tracking: largest jitter of a still page" "$(figure jitter_px "$tracking") px" "under 0.5 px"
row "Tracking: frames in which a page in view was missed" "$(figure missed "$tracking")" "none"

loading=$("$bin/bench-page-loading" "$book" 2>/dev/null)
row "Loading 300 pages: until the last is found" "$(figure ready_ms "$loading") ms" "at most 6000 ms"
row "Loading 300 pages: longest main-thread stall" "$(figure stall_ms "$loading") ms" "at most 20 ms"
memory=$(/usr/bin/time -f resident_kb=%M "$bin/bench-page-loading" "$views/targets" 2>&1)
row "Scanning with 1,000 pages: peak resident memory" "$(($(figure resident_kb "$memory") / 1024)) MB" "at most 300 MB"
