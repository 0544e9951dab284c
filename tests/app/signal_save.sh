#!/usr/bin/env bash
# Regression: a headless run ended by SIGTERM, SIGINT or SIGHUP died at once, without the final
# save that the window makes on them. Each signal must end the run with the record written
# after the signal was sent, and exit 128 + the signal. The record is moved aside just before the
# signal, so only a later save can put one back: neither its inode (two saves in a row may hand
# the first inode number back) nor its time (the file system's clock is coarse) would tell.
set -u
set -m  # without job control a background job would ignore SIGINT from the start
game="$1"
tmp="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
failed=0
for signal in TERM INT HUP; do
  dir="$tmp/$signal"
  # A log of its own: a shared one could still show the last run's line to this run's wait.
  log="$tmp/$signal.log"
  "$game" --headless --autoplay --frames 100000000 --save-dir "$dir" >"$log" 2>&1 &
  pid=$!
  # The hull is drawn and the fight is on: the record was last written at start-up, if at all.
  # A loaded machine may take long to start: a signal before the handlers are set would end the
  # run the default way, which looks the same from here, so the wait is generous.
  reached=0
  for ((i = 0; i < 18000; ++i)); do
    grep -q "every detail is placed" "$log" 2>/dev/null && { reached=1; break; }
    sleep 0.01
  done
  if ((reached == 0)); then
    echo "SIG$signal: the run never placed every detail"
    failed=1
  fi
  mv "$dir/prefs.json" "$dir/before-the-signal.json" 2>/dev/null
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
  if [[ $code -ne $expected || ! -s "$dir/prefs.json" ]]; then
    echo "SIG$signal: exit $code (expected $expected), record written after the signal: $([[ -s "$dir/prefs.json" ]] && echo yes || echo no)"
    tail -5 "$log"
    failed=1
  fi
done
exit $failed
