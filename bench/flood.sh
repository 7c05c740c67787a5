#!/usr/bin/env bash
# Runs the client against flood_peer on loopback and prints its resident memory every 10 s.
#   bench/flood.sh BUILD_DIR [SECONDS] [WRAPPER...]
# BUILD_DIR is a release build with bench/flood_peer and app/cardclient. The flood stops by itself
# after SECONDS (default 240); the client is stopped right after. WRAPPER (e.g. heaptrack -o FILE)
# runs the client under a profiler; FLOOD_ARGS (e.g. "--ids 5000") go to flood_peer.
set -euo pipefail
build=$1
seconds=${2:-240}
shift $(( $# > 1 ? 2 : 1 ))
top=$(cd "$(dirname "$0")/.." && pwd)
key=$(sed -n 's/.*"semilla"[[:space:]]*:[[:space:]]*"\([a-z]*\)".*/\1/p' "$top/demo/deployment.json")
coproc PEER { exec "$build/bench/flood_peer" --key "$key" --seconds "$seconds" ${FLOOD_ARGS:-}; }
peer_pid=$PEER_PID
read -r port <&"${PEER[0]}"
CARDCLIENT_PASSWORD=demo QT_QPA_PLATFORM=offscreen "$@" "$build/app/cardclient" \
  --deployment "$top/demo/deployment.json" --params "$top/demo/params.json" --param "puertos=$port" \
  >/dev/null 2>&1 &
client_pid=$!
trap 'kill "$client_pid" "$peer_pid" 2>/dev/null || true' EXIT
start=$(date +%s)
while kill -0 "$peer_pid" 2>/dev/null; do
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$client_pid/status" 2>/dev/null || echo 0)
  echo "t=$(( $(date +%s) - start ))s rss_kb=$rss"
  sleep 10
done
rss=$(awk '/VmRSS/ {print $2}' "/proc/$client_pid/status" 2>/dev/null || echo 0)
echo "end t=$(( $(date +%s) - start ))s rss_kb=$rss"
