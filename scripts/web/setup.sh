#!/usr/bin/env bash
# Installs what the browser build needs from Debian: emscripten, and the source packages of the
# libraries it compiles (the deb-src lines of Debian's own archive are added when missing).
set -euo pipefail
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
packages=(emscripten nodejs python3 dpkg-dev nlohmann-json3-dev fonts-dotgothic16)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=no
if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  sources=/etc/apt/sources.list.d/debian.sources
  [ -f "$sources" ] || { echo "web: no $sources to take the source lines from; add deb-src lines for Debian's archive"; exit 1; }
  sed 's/^Types: deb$/Types: deb-src/' "$sources" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/starhop-deb-src.sources >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
  updated=yes
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  [ "$updated" = yes ] || "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
