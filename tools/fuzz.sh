#!/usr/bin/env bash
# Builds every libFuzzer target with clang in build-fuzz/ and runs each for
# SECONDS (default 600), all at once and at the lowest priority, from a seed
# corpus: Wine's type libraries and the TYPELIB resources of its program
# files (when Wine is installed), the test suite's widl-made libraries and
# the example catalogues. New crashes, hangs and memory runs are saved in
# fuzz/crashes/<target>/; the corpus grown by a run is kept in
# build-fuzz/corpus/<target>/ and reused by the next one.
#
# Usage: tools/fuzz.sh [SECONDS]
# Reproduce a crash: build-fuzz/fuzz/velmora_<target>_fuzzer fuzz/crashes/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=build-fuzz
targets=(typelib catalogue)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_BUILD_FUZZ=ON \
  -DVELMORA_BUILD_GUI=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
fuzzers=()
for t in "${targets[@]}"; do fuzzers+=("velmora_${t}_fuzzer"); done
cmake --build "$build" -j 2 --target velmora_typelib_resource velmora_typelib_fixtures "${fuzzers[@]}" 2>&1 |
  grep -v -e '^\[' -e "can't write value of type" || true
for t in "${targets[@]}"; do
  test -x "$build/fuzz/velmora_${t}_fuzzer" || { echo "fuzz.sh: velmora_${t}_fuzzer was not built" >&2; exit 1; }
done

# Seeds, gathered afresh each time (they are inputs, not results).
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds/typelib" "$seeds/catalogue"
cp "$build"/tests/typelib-fixtures/*.tlb "$seeds/typelib/"
for wine in /usr/lib/x86_64-linux-gnu/wine /usr/lib/wine /opt/wine-stable/lib/wine; do
  [ -d "$wine" ] || continue
  find "$wine" -name '*.tlb' -size -8M -exec cp -t "$seeds/typelib/" {} + 2>/dev/null || true
  find "$wine" -type f \( -name '*.dll' -o -name '*.ocx' -o -name '*.exe' \) -print0 |
    while IFS= read -r -d '' program; do
      grep -qa 'T.Y.P.E.L.I.B' "$program" 2>/dev/null || continue
      name=$(basename "$(dirname "$program")")-$(basename "$program")
      "$build/fuzz/velmora_typelib_resource" "$program" "$seeds/typelib/$name.tlb" || true
    done
  break
done
cp examples/*.txt tests/data/render/*.txt "$seeds/catalogue/"

declare -A max_len=([typelib]=65536 [catalogue]=16384)
mkdir -p "$build/logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "fuzz/crashes/$t" "$build/corpus/$t"
  echo "fuzz.sh: $t: $(ls "$seeds/$t" | wc -l) seeds, ${seconds}s, log in $build/logs/$t.log"
  nice -n 19 "$build/fuzz/velmora_${t}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$t]}" -timeout=30 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="fuzz/crashes/$t/" \
    "$build/corpus/$t" "$seeds/$t" >"$build/logs/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for t in "${targets[@]}"; do
  echo "== $t"
  grep -E '^#[0-9]+.*(DONE|cov:)' "$build/logs/$t.log" | tail -1
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/logs/$t.log" || true
  ls "fuzz/crashes/$t" | sed 's/^/new: /'
done
exit $status
