#!/usr/bin/env bash
# Each mistake of the one who starts the game ends it with one line on the standard error that names what is wrong,
# and a failing exit. Takes the folder of the programs.
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect WANTED COMMAND...: one line of error output that contains WANTED, and a failing exit
expect() {
    local wanted=$1 output status
    shift
    output=$("$@" 2>&1 >/dev/null)
    status=$?
    if ((status == 0)) || [[ $(wc -l <<<"$output") != 1 || $output != *"$wanted"* ]]; then
        printf 'FAILED: %s\n  wanted one line with "%s" and a failing exit, got %s:\n%s\n' "$*" "$wanted" "$status" "$output"
        failed=1
    fi
}

printf 'server_url = https://a.example\nlocal_server = maybe\n' >"$scratch/bad.conf"
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)

expect "no display" "${without_display[@]}" "$bin/brannock" --data-dir "$scratch/data"
expect "$scratch/bad.conf:2" "$bin/brannock" --data-dir "$scratch/data" --settings "$scratch/bad.conf"
expect "$scratch/none.conf" "$bin/brannock" --data-dir "$scratch/data" --settings "$scratch/none.conf"
expect "--seed" "$bin/brannock" --seed many
expect "--frobnicate" "$bin/brannock" --frobnicate
expect "--size" "$bin/brannock-drive" --size 10x10000 "$0"
expect "no display" "${without_display[@]}" "$bin/brannock-drive" --window --show ui/gallery/Gallery
expect "$scratch/bad.conf:2" "$bin/brannock-drive" --settings "$scratch/bad.conf" --show ui/gallery/Gallery
exit $failed
