#!/usr/bin/env bash
# The browser test: builds the page with ./web and plays it in headless Chromium with touch.
# Skipped (exit 77, which CTest reports as skipped) when no Chromium is installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
chromium=${STARHOP_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [ -z "$chromium" ]; then
  echo "web browser test skipped: Chromium is not installed (apt-get install chromium, or set STARHOP_CHROMIUM)"
  exit 77
fi
if ! "$root/web" >"$root/build-web.log" 2>&1; then
  tail -40 "$root/build-web.log"
  echo "web browser test: the page did not build (all of it in build-web.log)"
  exit 1
fi
cd "$root/tests/web"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --silent
exec node browser_test.mjs "$root/build-web" "$root/build-web/shots" "$chromium"
