#!/usr/bin/env bash
# Regression: a headless run ended by SIGTERM, SIGINT or SIGHUP died at once, without the final
# save that the window makes on them. Each signal must end the run with the record written
# anew (the save replaces the file, so the file changes inode) and exit 128 + the signal.
set -u
set -m  # without job control a background job would ignore SIGINT from the start
game="$1"
tmp="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
failed=0
for signal in TERM INT HUP; do
  dir="$tmp/$signal"
  "$game" --headless --autoplay --frames 100000000 --save-dir "$dir" >"$tmp/log" 2>&1 &
  pid=$!
  # The hull is drawn and the fight is on: the record was last written at start-up, if at all.
  # A loaded machine may take long to start: a signal before the handlers are set would end the
  # run the default way, which looks the same from here, so the wait is generous.
  reached=0
  for ((i = 0; i < 18000; ++i)); do
    grep -q "every detail is placed" "$tmp/log" && { reached=1; break; }
    sleep 0.01
  done
  if ((reached == 0)); then
    echo "SIG$signal: the run never placed every detail"
    failed=1
  fi
  before="$(stat -c %i "$dir/prefs.json" 2>/dev/null || echo none)"
  kill -s "$signal" "$pid"
  # The old game died at once, or ignored the signal: a bounded wait, then it is stopped.
  for ((i = 0; i < 3000; ++i)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid"
  code=$?
  pid=""
  expected=$((128 + $(kill -l "$signal")))
  after="$(stat -c %i "$dir/prefs.json" 2>/dev/null || echo none)"
  if [[ $code -ne $expected || "$after" == none || "$after" == "$before" ]]; then
    echo "SIG$signal: exit $code (expected $expected), record file $before -> $after"
    tail -5 "$tmp/log"
    failed=1
  fi
done
exit $failed
