#!/usr/bin/env bash
# The client's CPU while it stands still: it plays demo/NAME.peer against tools/peer on loopback
# (lobby: the lobby; mesa: seated at a table), waits until the script is over and the views have
# settled, then reads its CPU time from /proc over SECONDS (default 60) and prints the share of one
# core it used.
#   bench/reposo.sh BUILD_DIR [NAME] [SECONDS]
# BUILD_DIR is a release build with app/cardclient and tools/peer/peer. The window is shown on the
# offscreen platform (QT_QPA_PLATFORM may name another), so every repaint is really painted.
set -euo pipefail
build=$1
nombre=${2:-lobby}
seconds=${3:-60}
top=$(cd "$(dirname "$0")/.." && pwd)
script="$top/demo/$nombre.peer"
key=$(sed -n 's/.*"semilla"[[:space:]]*:[[:space:]]*"\([a-z]*\)".*/\1/p' "$top/demo/deployment.json")
coproc PEER { exec "$build/tools/peer/peer" --key "$key" --port 0 "$script" 2>/dev/null; }
peer_pid=$PEER_PID
read -r port <&"${PEER[0]}"
modo=()
read -r modalidad juego < <(sed -n 's/^# modalidad: *\([a-z0-9_]*\) *\([A-Za-z0-9_]*\).*$/\1 \2/p' "$script" | head -1) || true
[[ -n ${modalidad:-} ]] && modo=(--param "modalidadWeb=$modalidad" --param "gameName=$juego")
CARDCLIENT_PASSWORD=demo QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/app/cardclient" \
  --deployment "$top/demo/deployment.json" --params "$top/demo/params.json" \
  --param "puertos=$port|$port|$port" "${modo[@]}" >/dev/null 2>&1 &
client_pid=$!
trap 'kill "$client_pid" "$peer_pid" 2>/dev/null || true' EXIT
# The script's pauses, then ten seconds for the last animations and countdowns.
espera=$(( $(awk '/^pause/ {s += $2} END {print s + 0}' "$script") / 1000 + 10 ))
sleep "$espera"
ticks() { awk '{print $14 + $15}' "/proc/$client_pid/stat"; }
antes=$(ticks)
sleep "$seconds"
despues=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$(( despues - antes )) -v hz="$hz" -v s="$seconds" -v n="$nombre" \
  'BEGIN { printf "%s: %.2f%% of one core over %d s (%d ticks)\n", n, 100 * t / hz / s, s, t }'
