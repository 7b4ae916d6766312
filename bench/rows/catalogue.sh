# From the Main scene's load to the drawn catalogue of 100 books, whose covers are the sample books'. Best of three.
figure() { grep -oP "\b$1=\K\S+" <<<"$2"; }

best=0
for _ in 1 2 3; do
    took=$(figure drawn_ms "$("$bin/bench-catalogue" "$PWD/build/$preset/sample/server/meta" 100 2>/dev/null)")
    ((best && best <= took)) || best=$took
done
row "Catalogue of 100 books: from the Main scene's load until drawn" "$best ms" "under 500 ms"
