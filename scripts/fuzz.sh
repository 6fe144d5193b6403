#!/usr/bin/env bash
# Builds the libFuzzer targets (the scene loader, the recorded-run parser) with clang and runs each for
# SECONDS (default 60) on a corpus seeded from the shipped scenes, templates and recorded runs.
# Inputs that crash land in build-fuzz/findings/; the corpus grows in build-fuzz/corpus/ from run to run.
#   scripts/fuzz.sh [SECONDS]
# clang and its fuzzer runtime are needed only here, never by the game's own build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)
out=build-fuzz

if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "fuzz: installing clang and its fuzzer runtime"
  if ! { "${sudo_cmd[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq clang libclang-rt-14-dev; }; then
    echo "fuzz: clang is not available here; skipping the fuzz run"
    exit 0
  fi
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
[ -f "$out/CMakeCache.txt" ] || CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTARHOP_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$out" -j6 --target scene_loader_fuzz input_script_fuzz 2>&1 | grep -E "error|warning|Built target .*_fuzz"

# Seeds: every shipped scene as it is, every template as the one object of a scene, every recorded run.
mkdir -p "$out/corpus/scene" "$out/corpus/input" "$out/findings"
cp assets/scenes/*.json "$out/corpus/scene/"
for t in assets/templates/*.json; do
  { printf '{"objects": ['; cat "$t"; printf ']}'; } > "$out/corpus/scene/template-$(basename "$t")"
done
cp assets/runs/*.txt tests/app/data/*.txt "$out/corpus/input/" 2>/dev/null || true

run() {
  local target=$1 corpus=$2
  shift 2
  echo "fuzz: $target for ${seconds}s"
  (cd "$out" && ASAN_OPTIONS=detect_leaks=0 STARHOP_ASSETS="$root/assets" "./$target" -max_total_time="$seconds" \
     -timeout=10 -rss_limit_mb=2048 -artifact_prefix="findings/$target-" -print_final_stats=1 "$@" "corpus/$corpus") \
     2>&1 | grep -E "^#[0-9]+ +DONE|stat::number_of_executed_units|ERROR|SUMMARY|Test unit written|fuzz:" || true
}
run scene_loader_fuzz scene -max_len=65536 -dict="$root/fuzz/scene.dict"
run input_script_fuzz input -max_len=4096 -dict="$root/fuzz/input.dict"

found=$(ls "$out/findings" | wc -l)
echo "fuzz: $found finding(s) in $out/findings"
[ "$found" -eq 0 ]
