#!/usr/bin/env bash
# Builds the libFuzzer targets for the parsers of outside data the resource loaders read: the
# scaling rules, asset-bundle manifests (with their archives) and sprite-sheet import settings.
# Not part of the CMake build or CI. Seed corpora are made from the test fixtures.
#
#   tools/fuzz/build_loaders.sh [output folder, default build/fuzz-loaders]
#   build/fuzz-loaders/fuzz_bundle_manifest -max_total_time=60 build/fuzz-loaders/corpus/bundle_manifest
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/fuzz-loaders}
mkdir -p "$out"

flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -I"$root/engine/include" -I"$root/framework/include")
log=("$root/engine/src/core/Log.cpp" "$root/engine/src/core/Format.cpp")
src="$root/framework/src"

# One at a time: the build machine may have only two cores.
clang++ "${flags[@]}" "$root/tools/fuzz/fuzz_scaling_rules.cpp" "$src/layout/ScaleCoefficientParser.cpp" \
    "${log[@]}" -o "$out/fuzz_scaling_rules"
clang++ "${flags[@]}" "$root/tools/fuzz/fuzz_bundle_manifest.cpp" "$src/resources/AssetBundleManifest.cpp" \
    "$src/resources/ResourcePath.cpp" "${log[@]}" -o "$out/fuzz_bundle_manifest"
clang++ "${flags[@]}" "$root/tools/fuzz/fuzz_sprite_description.cpp" "$src/resources/YAMLParser.cpp" \
    "${log[@]}" -o "$out/fuzz_sprite_description"

data="$root/tests/data/loaders"
mkdir -p "$out/corpus/scaling_rules" "$out/corpus/bundle_manifest" "$out/corpus/sprite_description"
cp "$data/Resources/ScalingRules.json" "$out/corpus/scaling_rules/good.json"
cp "$data/Resources/Broken/ScalingRules.json" "$out/corpus/scaling_rules/broken.json"
cp "$data"/Resources/Graphics/Raw/*.meta "$out/corpus/sprite_description/"
# A bundle seed is the manifest's length in two bytes, the manifest, then the archive.
python3 - "$data/StreamingAssets" "$out/corpus/bundle_manifest" <<'PY'
import os, sys
source, target = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(source)):
    if not name.endswith(".manifest") or name == "StreamingAssets.manifest":
        continue
    manifest = open(os.path.join(source, name), "rb").read()
    archive = open(os.path.join(source, name[:-len(".manifest")]), "rb").read()
    with open(os.path.join(target, name[:-len(".manifest")]), "wb") as seed:
        seed.write(len(manifest).to_bytes(2, "little") + manifest + archive)
PY
echo "Fuzz targets in $out: fuzz_scaling_rules fuzz_bundle_manifest fuzz_sprite_description"
