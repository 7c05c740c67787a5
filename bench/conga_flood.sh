#!/usr/bin/env bash
# Seats the client at the Conga demo's table, after the deal, and floods it with plain draws and
# discards of another player (1011|201|CM, 1011|201|TC|...), turning the pile into the stock every
# 40 messages (1013|0, 1031, 1013|40, 1034; every VUELTA messages when set, never with VUELTA=0); prints the client's resident memory after the deal
# and every 500 messages, then once the flood is over and the animations have run out.
#   bench/conga_flood.sh BUILD_DIR [MESSAGES] [WRAPPER...]
# BUILD_DIR is a release build with tools/peer/peer and app/cardclient. WRAPPER (e.g. heaptrack -o
# FILE) runs the client under a profiler.
set -euo pipefail
build=$1
mensajes=${2:-3000}
vuelta=${VUELTA:-40}
shift $(( $# > 1 ? 2 : 1 ))
top=$(cd "$(dirname "$0")/.." && pwd)
key=$(sed -n 's/.*"semilla"[[:space:]]*:[[:space:]]*"\([a-z]*\)".*/\1/p' "$top/demo/deployment.json")
script=$(mktemp)
marcas=$(mktemp)
trap 'rm -f "$script" "$marcas"' EXIT
{
  sed '/^# The user draws from the stock/,$d' "$top/demo/conga.peer"
  echo "pause 3000"
  echo "send 97|MARCA 0"
  palos=(O C E B)
  for ((i = 1; i <= mensajes; ++i)); do
    if ((i % 2)); then
      echo "send 1011|201|CM"
    else
      echo "send 1011|201|TC|${palos[i % 4]}|$(( (i / 2) % 12 + 1 ))|0"
    fi
    if ((vuelta > 0 && i % vuelta == 0)); then
      echo "send 1013|0"
      echo "send 1031"
      echo "send 1013|40"
      echo "send 1034"
    fi
    echo "pause ${PAUSA:-20}"
    ((i % 500 == 0)) && echo "send 97|MARCA $i"
  done
  echo "pause 5000"
  echo "send 97|MARCA fin"
} >"$script"
coproc PEER { exec "$build/tools/peer/peer" --key "$key" --port 0 --exit-when-done "$script" 2>"$marcas"; }
peer_pid=$PEER_PID
read -r port <&"${PEER[0]}"
CARDCLIENT_PASSWORD=demo QT_QPA_PLATFORM=offscreen "$@" "$build/app/cardclient" \
  --deployment "$top/demo/deployment.json" --params "$top/demo/params.json" --param "puertos=$port" \
  --param modalidadWeb=conga --param gameName=Conga >/dev/null 2>&1 &
client_pid=$!
trap 'kill "$client_pid" "$peer_pid" 2>/dev/null || true; rm -f "$script" "$marcas"' EXIT
visto=0
while kill -0 "$peer_pid" 2>/dev/null; do
  # The peer logs every message it writes; a mark is reported when it has gone out.
  n=$(grep -c 'MARCA' "$marcas" || true)
  if ((n > visto)); then
    marca=$(grep -o 'MARCA [0-9a-z]*' "$marcas" | sed -n "${n}p")
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$client_pid/status" 2>/dev/null || echo 0)
    echo "${marca#MARCA } messages: rss_mb=$((rss / 1024))"
    visto=$n
  fi
  sleep 0.2
done
sleep 2
rss=$(awk '/VmRSS/ {print $2}' "/proc/$client_pid/status" 2>/dev/null || echo 0)
echo "end: rss_mb=$((rss / 1024))"
kill -INT "$client_pid" 2>/dev/null || true
wait "$client_pid" 2>/dev/null || true
