# The scan screen with a book of 300 pages loaded. It takes the pages of the recognition row when they are there.
pages=$cache/recognition/first-300
if [[ ! -d $pages ]]; then
    pages=$cache/scan/pages
    [[ -f $pages/page_0300.jpg ]] || "$bin/bench-scan" --print-pages "$pages" 300
fi

# figure NAME TEXT: the value of NAME=VALUE in a program's output.
figure() { grep -oP "\b$1=\K\S+" <<<"$2"; }

scan=$("$bin/bench-scan" "$pages" 2>/dev/null)
row "Scanning 300 pages: from a page entering the picture to its found event, median and slowest" \
    "$(figure found_ms "$scan") ms, $(figure found_max_ms "$scan") ms" "under 200 ms"
row "Scanning: main-thread work per frame, 95th percentile" "$(figure frame_p95_ms "$scan") ms" "under 10 ms"
