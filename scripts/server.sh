#!/usr/bin/env bash
# Starts the online leaderboard on this machine: a PostgreSQL data folder of its own (made on first
# use) on a Unix socket, and starhop-server on loopback; Ctrl-C or SIGTERM stops both.
#   ./leaderboard [PORT]      (default 8787; the data lives in $STARHOP_SERVER_DATA, else
#                             ~/.local/share/starhop-server, or /var/lib/starhop-server as root)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
port=${1:-8787}
default_data=${XDG_DATA_HOME:-$HOME/.local/share}/starhop-server
# As root PostgreSQL runs as the postgres user, who cannot reach into root's home.
[ "$(id -u)" -eq 0 ] && default_data=/var/lib/starhop-server
data=${STARHOP_SERVER_DATA:-$default_data}
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
as_postgres=()
if [ "$(id -u)" -eq 0 ]; then as_postgres=(runuser -u postgres --); fi
mkdir -p "$data"
[ "$(id -u)" -eq 0 ] && chown postgres: "$data"
if [ ! -f "$data/pg/PG_VERSION" ]; then
  echo "server: making the database folder $data/pg"
  "${as_postgres[@]}" "$bin/initdb" -D "$data/pg" -A trust -U starhop -E UTF8 >"$data/initdb.log"
fi
"${as_postgres[@]}" "$bin/pg_ctl" -D "$data/pg" -l "$data/postgres.log" -w \
  -o "-k $data -p 5439 -c listen_addresses=''" start >/dev/null
stop() { "${as_postgres[@]}" "$bin/pg_ctl" -D "$data/pg" -m fast -w stop >/dev/null || true; }
trap stop EXIT
build/starhop-server --database "host=$data port=5439 user=starhop dbname=postgres" --port "$port" &
server=$!
trap 'kill -TERM $server 2>/dev/null || true' INT TERM
wait $server || true
