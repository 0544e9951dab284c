#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs them all (or only the TARGETs
# named, e.g. asset_hull) in parallel for SECONDS each (default 600), starting from the seed
# corpora in tests/fuzz/corpus. Usage: scripts/fuzz.sh [SECONDS [TARGET...]]. Each target
# gets one core (at most JOBS at once, default 4). Logs, new corpus entries and crashes go to
# build/fuzz/runs/<target>/; a crash input should be copied to tests/fuzz/regressions/<target>/
# and given a regression test. Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
jobs="${JOBS:-4}"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGAME_FUZZ=ON -DGAME_WERROR=OFF \
  -DGAME_BUILD_BENCH=OFF >/dev/null
targets=()
for name in "${@:2}"; do targets+=("fuzz_${name}"); done
if ((${#targets[@]} == 0)); then
  # Every target the build defines, as its configure step listed them.
  mapfile -t targets <build/fuzz/tests/fuzz/targets.txt
fi
cmake --build build/fuzz -j"${jobs}" --target "${targets[@]}"

run_one() {
  local target="$1" name="${1#fuzz_}"
  local dir="build/fuzz/runs/${name}"
  rm -rf "${dir}"
  mkdir -p "${dir}/corpus" "${dir}/crashes"
  local seeds=("tests/fuzz/corpus/${name}")
  # A target that never found anything has no regressions folder yet.
  [[ -d "tests/fuzz/regressions/${name}" ]] && seeds+=("tests/fuzz/regressions/${name}")
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/tests/fuzz/${target}" -max_total_time="${seconds}" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="${dir}/crashes/" \
    "${dir}/corpus" "${seeds[@]}" \
    >"${dir}/log.txt" 2>&1
}

pids=()
running=0
for target in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "${target}" &
  pids+=($!)
  running=$((running + 1))
done
status=0
for i in "${!targets[@]}"; do
  name="${targets[$i]#fuzz_}"
  if wait "${pids[$i]}"; then result="no finding"; else result="FINDING"; status=1; fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/runs/${name}/log.txt")"
  echo "${name}: ${runs:-?} executions, ${result} (build/fuzz/runs/${name}/log.txt)"
done
exit "${status}"
