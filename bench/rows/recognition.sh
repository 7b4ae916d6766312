# Recognition among 1,000 pages of three manuals, in simulated phone views; then of small pages among the same, and
# among 1,000 pages of other manuals that the engine was not tuned on. Making the views takes a few minutes, once.
views=$cache/recognition/views
small=$cache/recognition/small-views
others=$cache/recognition/other-views
relit=$cache/recognition/relit-views
book=$cache/recognition/first-300
manuals=$cache/recognition/manuals

if [[ ! -f $views/truth.json ]]; then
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
if [[ ! -f $small/truth.json ]]; then
    rm -rf "$small"
    bench/page-views make --pages 1000 --views 250 --seed 2 --small \
        --pdf "$manuals"/usr/share/doc/{ngspice-doc/manual,pyxplot/pyxplot,asymptote/asymptote}.pdf -- "$small"
fi
if [[ ! -f $relit/truth.json ]]; then
    rm -rf "$relit"
    bench/page-views relight "$views" "$relit"
fi
if [[ ! -f $others/truth.json ]]; then
    rm -rf "$others"
    bench/page-views make --pages 1000 --views 500 --seed 3 \
        --pdf /usr/share/doc/octave/{octave,liboctave}.pdf /usr/share/doc/gnuplot/gnuplot.pdf -- "$others"
fi

# figure NAME TEXT: the value of NAME=VALUE in a program's output.
figure() { grep -oP "\b$1=\K\S+" <<<"$2"; }

# search TARGETS FRAMES TRUTH: the scorer's figures for one set of views.
search() {
    "$bin/bench-recognition" "$1" "$2" >"$cache/recognition-answers.jsonl"
    bench/page-views score "$3" "$cache/recognition-answers.jsonl"
}
recall() { echo "$(figure recall "$1"), flat $(figure flat_recall "$1"), bulging $(figure bulging_recall "$1")"; }

score=$(search "$views/targets" "$views/frames" "$views")
row "Recognition among 1,000 pages: recall, of flat and of bulging pages" "$(recall "$score")" "at least 0.99 each"
row "Recognition: wrong pages in 400" "$(figure wrong_pages "$score")" "none"
row "Recognition: false finds" "$(figure false_finds "$score")" "none"
row "Recognition: corner error" "$(figure corner_px "$score") px" "at most 1.5 px"
row "Recognition: one search, median and 95th percentile (the searching thread's own time)" \
    "$(figure median_ms "$score") ms, $(figure p95_ms "$score") ms ($(figure median_cpu_ms "$score") ms, $(figure p95_cpu_ms "$score") ms)" \
    "at most 40 ms, 80 ms"
score=$(search "$views/targets" "$relit/frames" "$relit")
row "Recognition: false finds among the other pages and bare desks, each at eight exposures" \
    "$(figure false_finds "$score")" "none"
score=$(search "$views/targets" "$small/frames" "$small")
row "Recognition of small pages (a tenth to a quarter of the picture): recall" "$(figure recall "$score")" \
    "at least 0.95"
row "Recognition of small pages: wrong pages in 200, false finds" \
    "$(figure wrong_pages "$score"), $(figure false_finds "$score")" "none"
score=$(search "$others/targets" "$others/frames" "$others")
row "Recognition among 1,000 pages of other manuals: recall, of flat and of bulging pages" "$(recall "$score")" \
    "at least 0.99 each"
row "Recognition of other manuals: wrong pages in 400, false finds" \
    "$(figure wrong_pages "$score"), $(figure false_finds "$score")" "none"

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
