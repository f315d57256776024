#!/usr/bin/env bash
# The game itself on a display of its own, with no sound device: it starts, runs until a termination signal, then saves
# its preferences for their owner alone and exits cleanly, having logged no error. Takes the folder of the programs.
set -euo pipefail

# On the display: plays until the game has started, then ends it as a desktop's session would.
if [[ $1 == --play ]]; then
    bin=$2 data=$3
    "$bin/brannock" --data-dir "$data" &
    game=$! waited=0
    # What the game stores while it loads is written at the latest when it quits.
    until grep -qs Game_Loading_Finish "$data/logs/analytics.jsonl" || ((waited++ > 600)); do sleep 0.1; done
    kill -TERM $game
    wait $game
    exit
fi

bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run --auto-servernum --server-args="-screen 0 1080x1920x24" "$0" --play "$bin" "$data"

grep -qs Game_Loading_Finish "$data/logs/analytics.jsonl" || { echo "FAILED: the game never finished loading"; exit 1; }
grep -qs Hero.appear "$data/preferences" || { echo "FAILED: the preferences were not saved at the signal"; exit 1; }
[[ $(stat -c %a "$data/preferences") == 600 ]] || { echo "FAILED: the preferences are not the owner's alone"; exit 1; }
if grep -E '^[0-9-]+ [0-9:]+ (error|assert|exception)' "$data/logs/brannock.log"; then
    echo "FAILED: the game logged errors"
    exit 1
fi
grep -q "no sound" "$data/logs/brannock.log" || echo "note: this machine has a sound device"
