#!/usr/bin/env bash
# The whole program's start, as a user or a script waits for it: velmora
# --version, velmora --dump of the InDesign-scale catalogue (about 3 MB) next
# to cp of the same file, and the window's start to a mapped window on a
# private X server. Medians of many runs.
#
#   bench/startup.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a Release build with the benchmarks and the test tools
# (cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release); VELMORA=path
# measures another build of the program with the same helpers. Needs
# hyperfine; the window's start needs Xvfb and twm (all: tools/setup-debian.sh).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?usage: $0 BUILD_DIR [RUNS]}")
runs=${2:-300}
velmora=$(realpath "${VELMORA:-$build/velmora}")
make_catalogue=$build/bench/velmora_make_catalogue
wait_for_window=$build/tests/velmora_wait_for_window

command -v hyperfine >/dev/null || { echo "hyperfine is not installed (tools/setup-debian.sh installs it)"; exit 1; }
[ -x "$make_catalogue" ] || { echo "$make_catalogue is missing: build the benchmarks"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$make_catalogue" "$work/model.txt"
echo "program: $velmora"
echo "catalogue: $(wc -c <"$work/model.txt") bytes"
# No registry to look into: the same work on every machine.
export WINEPREFIX=$work/no-prefix XDG_RUNTIME_DIR=$work

hyperfine --shell=none --warmup 20 --runs "$runs" --style none --export-json "$work/times.json" \
  -n version "$velmora --version" \
  -n dump "$velmora --dump $work/model.txt -o $work/dumped.txt" \
  -n cp "cp $work/model.txt $work/copied.txt" >/dev/null
cmp -s "$work/model.txt" "$work/copied.txt"

# The median of each, and --dump against cp.
python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for name in ("version", "dump", "cp"):
    r = results[name]
    print(f"{name:8} median {r['median'] * 1000:7.2f} ms  (min {r['min'] * 1000:.2f}, {len(r['times'])} runs)")
print(f"dump/cp  {results['dump']['median'] / results['cp']['median']:.2f}x")
PY

if [ ! -x "$wait_for_window" ]; then
  echo "window: not measured (needs $wait_for_window)"
  exit 0
fi
# On a private X server with a window manager, as the desktop tests run.
window_runs=$(( runs / 10 > 20 ? runs / 10 : 20 ))
"$source_dir/tests/desktop/run_with_window_manager.sh" sh -c '
  for i in $(seq "$1"); do "$2" 30 "$3" --settings "$4/velmora.ini" >>"$4/window.txt" || exit 1; done' \
  sh "$window_runs" "$wait_for_window" "$velmora" "$work" || { echo "window: not measured"; exit 0; }
sort -n "$work/window.txt" | awk '{ t[NR] = $1 } END {
  printf "window   median %7.2f ms  (min %.2f, %d runs, start to mapped window)\n", t[int((NR + 1) / 2)] / 1000, t[1] / 1000, NR }'
