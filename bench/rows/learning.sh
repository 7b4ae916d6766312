# The learning cards of a book with 5,000 terms, a fifth of them answered before.
figure() { printf '%.1f' "$(grep -oP "\"$1\":\K[0-9.]+" <<<"$2")"; }

learning=$("$bin/bench-learning" 5000 2>/dev/null)
row "Learning cards, 5,000 cards: building the learning-system set and starting its session" \
    "$(figure set_ms "$learning") ms" "under 50 ms"
row "Learning cards: showing the learning modes of all 5,000" "$(figure modes_ms "$learning") ms" "under 50 ms"
row "Learning cards: one answer and the next card, median and slowest" \
    "$(figure answer_ms "$learning") ms, $(figure answer_max_ms "$learning") ms" "under 16 ms"
row "Learning cards: storing what an answer changed, slowest" "$(figure save_ms "$learning") ms" "under 16 ms"
