#!/usr/bin/env bash
# Makes the release for Windows users: installs what is missing, builds the
# Windows programs, packs them with CPack into Keelmate-<version>-win64.zip,
# writes SHA256SUMS beside it and the winget and Scoop manifests, and checks
# them all. Everything goes to build/release/; prints the zip's path, its
# SHA-256 and the manifests' paths.
#   KEELMATE_DOWNLOAD_URL  where the zip will be downloaded from (its folder)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/deps.sh"
release_zip=$(bash "$root/scripts/pack.sh")
name=$(basename "$release_zip")
out="$build/release"
rm -rf "$out"
mkdir -p "$out"
cp "$release_zip" "$out/"
(cd "$out" && sha256sum "$name" >SHA256SUMS && sha256sum -c --quiet SHA256SUMS)
version=${name#Keelmate-}; version=${version%-win64.zip}
url="${KEELMATE_DOWNLOAD_URL:-https://keelmate.example/download/$version}/$name"
manifests=$(python3 "$root/release/make_manifests.py" --zip "$out/$name" --url "$url" --out "$out/manifests")
python3 "$root/release/check_release.py" release "$out" >&2

echo "zip: $out/$name ($(stat -c %s "$out/$name") bytes)"
echo "sha256: $(cut -d' ' -f1 "$out/SHA256SUMS")"
echo "checksums: $out/SHA256SUMS"
while read -r manifest; do echo "manifest: $manifest"; done <<<"$manifests"
