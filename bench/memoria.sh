#!/usr/bin/env bash
# The client's memory in a crowded room: tools/peer logs it in and sends a player list (4) of
# PLAYERS (default 30,000) and a table list (12) of TABLES (default 6,000) four-seat tables; once
# both are shown, the client's resident and peak memory are printed.
#   bench/memoria.sh BUILD_DIR [PLAYERS] [TABLES] [SECONDS]
# BUILD_DIR is a release build with app/cardclient and tools/peer/peer; the window is shown on the
# offscreen platform. SECONDS (default 20) is how long the lists are given to arrive and be shown.
set -euo pipefail
build=$1
jugadores=${2:-30000}
mesas=${3:-6000}
seconds=${4:-20}
top=$(cd "$(dirname "$0")/.." && pwd)
script=$(mktemp)
key=$(sed -n 's/.*"semilla"[[:space:]]*:[[:space:]]*"\([a-z]*\)".*/\1/p' "$top/demo/deployment.json")
awk -v j="$jugadores" -v m="$mesas" 'BEGIN {
  srand(5); split("an ma ri to lu ca so Fe JU pe zo Xi", s, " ")
  print "wait-connection"; print "expect 0"; print "send 0|OK"; print "expect 37"
  print "send 37|100|-|Demo|1990-01-01|F|1250000|120|64|3|||2|1850|40|12|1|1"; print "expect 4"
  printf "send 4"
  for (i = 0; i < j; i++) {
    n = ""; for (k = 0; k < 2 + int(rand() * 3); k++) n = n s[1 + int(rand() * 12)]
    printf "|%d|%s%d|%d|%d", 100000 + i, n, int(rand() * 100), int(rand() * 4), int(rand() * 5)
  }
  print ""; print "expect 12"; printf "send 12"
  for (i = 0; i < m; i++) {
    sentados = int(rand() * 4)
    printf "|Mesa%05d|%d|0|-|-|%d|-|4|%d|1|%d|0;1000", i, rand() < 0.8 ? 1 : 2, 500 * (1 + int(rand() * 20)), sentados, int(rand() * 5)
    for (k = 0; k < sentados; k++) printf "|%d|Jugador|%d|", 100000 + int(rand() * j), k
  }
  print ""
}' > "$script"
coproc PEER { exec "$build/tools/peer/peer" --key "$key" --port 0 "$script" 2>/dev/null; }
peer_pid=$PEER_PID
read -r port <&"${PEER[0]}"
CARDCLIENT_PASSWORD=demo QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/app/cardclient" \
  --deployment "$top/demo/deployment.json" --params "$top/demo/params.json" \
  --param "puertos=$port|$port|$port" >/dev/null 2>&1 &
client_pid=$!
trap 'kill "$client_pid" "$peer_pid" 2>/dev/null || true; rm -f "$script"' EXIT
sleep "$seconds"
awk -v p="$jugadores" -v m="$mesas" '/VmRSS|VmHWM/ {v[$1] = $2} END {
  printf "%d players, %d tables: resident %.1f MB, peak %.1f MB\n", p, m, v["VmRSS:"] / 1024, v["VmHWM:"] / 1024 }' \
  "/proc/$client_pid/status"
