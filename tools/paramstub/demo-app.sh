#!/bin/sh
# The installed-app start against local stand-ins: tools/peer as the game server, paramstub as the
# start-parameter service, the desktop social network reading demo/perfil.json.
#
#   tools/paramstub/demo-app.sh [BUILD_DIR [CLIENT_ARGS...]]     (default: build)
#
# The secret and the salt are made up for this run and reach the client through a deployment
# file only readable by the user, and the stub through its environment.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
[ $# -gt 0 ] && shift
key=abcdefg
work=$(mktemp -d)
chmod 700 "$work"
peer_pid=
stub_pid=
cleanup() {
    [ -n "$stub_pid" ] && kill "$stub_pid" 2>/dev/null || true
    [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

first_line() { # waits for the port a stand-in prints first
    while [ ! -s "$1" ]; do sleep 0.1; done
    head -n 1 "$1"
}

"$build/tools/peer/peer" --key "$key" "$here/demo/app.peer" >"$work/peer.port" 2>"$work/peer.log" &
peer_pid=$!
peer_port=$(first_line "$work/peer.port")

secret=$(head -c 96 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 42)
salt=$(head -c 96 /dev/urandom | base64 | tr -dc 'A-Z' | head -c 10)
PARAMSTUB_SECRET=$secret PARAMSTUB_SALT=$salt "$build/tools/paramstub/paramstub" \
    --game-port "$peer_port" --mode handandfoot >"$work/stub.port" 2>"$work/stub.log" &
stub_pid=$!
stub_port=$(first_line "$work/stub.port")

umask 077
cat >"$work/deployment.json" <<JSON
{
  "semilla": "$key",
  "SERVER_URL": "http://127.0.0.1:$stub_port/",
  "fbAppID": "local-app",
  "secretoServicio": "$secret",
  "saltRecompensa": "$salt"
}
JSON

echo "peer on $peer_port, start-parameter stub on $stub_port" >&2
"$build/app/cardclient" --app --deployment "$work/deployment.json" \
    --param "perfilSocial=$here/demo/perfil.json" --log "$work/client.log" "$@" || true
echo "--- peer" >&2; cat "$work/peer.log" >&2
echo "--- start-parameter stub" >&2; cat "$work/stub.log" >&2
