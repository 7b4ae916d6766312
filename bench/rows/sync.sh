# Synchronises three folders from the sample server on loopback. Each time is the best of three runs.
served=$cache/sync/served
out=$cache/sync/out

if [[ ! -f $served/complete ]]; then
    rm -rf "$served" "$out"
    mkdir -p "$served"/{large,medium,small,zip} "$out"
    head -c 512M /dev/urandom | split -b 256M - "$served/large/"
    head -c 16M /dev/urandom >"$served/medium/file"
    head -c $((2000 * 4096)) /dev/urandom | split -b 4096 -a 3 - "$served/small/"
    head -c $((5000 * 3072)) /dev/urandom | base64 -w0 | split -b 4096 -a 3 - "$out/"
    zip -qjr "$served/zip/entries.zip" "$out"
    touch "$served/complete"
fi

coproc server { exec "$bin/sample-server" "$served"; }
trap 'kill "$server_PID"; rm -rf "$out"' EXIT
read -r uri key <&"${server[0]}"

# best_ms COMMAND...
best_ms() {
    local start best=0 took
    for _ in 1 2 3; do
        rm -rf "$out"
        sync
        start=$(date +%s%N)
        "$@" >&2 || return
        took=$((($(date +%s%N) - start) / 1000000))
        ((best && best <= took)) || best=$took
    done
    echo "$best"
}

ours() { "$bin/bench-sync" "$uri" "$key" "$1" "$out"; }

# signed_requests FOLDER: curl's arguments to fetch each file of a served folder, one after another over one
# connection. They are signed beforehand, so that only curl and sync are timed.
signed_requests() {
    local file body signature
    requests=()
    for file in "$served/$1"/*; do
        body='{"method":"getFile","path":"/'$1/${file##*/}'","ids":null,"filter":{"deep":false}}'
        signature=$(printf %s "$body" | openssl dgst -sha256 -mac hmac -macopt "hexkey:$key" -r)
        requests+=(--next -sSf -H "X-Auth-Hash: ${signature%% *}" -d "$body" --create-dirs -o "$out/${file##*/}" "$uri")
    done
}
curl_and_sync() { curl "${requests[@]:1}" && sync; }

peak_mib() {
    rm -rf "$out"
    echo $(($(command time -f %M "$bin/bench-sync" "$uri" "$key" "$1" "$out" 2>&1) / 1024))
}

ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }

large=$(best_ms ours /large)
signed_requests large
plain=$(best_ms curl_and_sync)
row "Sync of 512 MiB" "$large ms, $(ratio "$large" "$plain") times curl and sync" "at most 1.5 times"

small=$(best_ms ours /small)
signed_requests small
plain=$(best_ms curl_and_sync)
row "Sync of 2,000 files of 4 KB at 30 frames a second" "$small ms, $(ratio "$small" "$plain") times curl over one connection and sync ($plain ms)" "at most 2 times"

zip=$(best_ms ours /zip)
plain=$(best_ms unzip -q "$served/zip/entries.zip" -d "$out")
row "Sync of a zip of 5,000 entries" "$zip ms, $(ratio "$zip" "$plain") times unzip" "at most 2 times"

row "Sync's peak memory" "$(peak_mib /medium) MiB with a file of 16 MiB, $(peak_mib /large) MiB with 256 MiB" "the same"
