# The glossary screen with 5,000 and 20,000 terms of 200-character descriptions: main-thread time of each step.
# figure NAME LINE: the value of "NAME": in the program's JSON line.
figure() { grep -oP "\"$1\": \K[0-9.]+" <<<"$2"; }

for terms in 5000 20000; do
    factor=$((terms / 5000 > 1 ? 5 : 1))
    line=$("$bin/bench-glossary" "$terms")
    label=$(sed -E ':a;s/([0-9])([0-9]{3})($|,)/\1,\2\3/;ta' <<<"$terms")
    row "Glossary of $label terms: opening the book until the list shows" "$(figure open_ms "$line") ms" "under $((500 * factor)) ms"
    row "Glossary of $label terms: a keystroke in the search, the slowest" "$(figure keystroke_ms "$line") ms" "under $((16 * factor)) ms"
    row "Glossary of $label terms: switching the order, the slowest" "$(figure switch_ms "$line") ms" "under $((100 * factor)) ms"
    row "Glossary of $label terms: a frame of scrolling, 95th percentile" "$(figure scroll_frame_p95_ms "$line") ms" "under $((8 * factor)) ms"
done
