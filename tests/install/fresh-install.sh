#!/bin/bash
# A fresh machine as the README's service section sets it up: an installation into a prefix of its own,
# the install directory registered, mail to a local server, the demo rule sets enrolled, the service
# started through the service manager, and the applet's test event mailed back as a finding.
#   fresh-install.sh CMAKE BUILD_DIR EVTLOG_TOOL SMTP_SINK
set -euo pipefail

CMAKE=$1
BUILD=$2
EVTLOG_TOOL=$3
SMTP_SINK=$4
SERVICE="Sorvik Automatic Analysis"

work=$(mktemp -d)
sink=
installed=
PREFIX=$work/prefix
export SORVIK_ROOT=$work/root
# Nothing of the build tree or of the caller's home reaches the installed programs.
unset SORVIK_RULES_DIR SORVIK_RULES SORVIK_ANALYSIS_DIR LD_LIBRARY_PATH
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.local/state
export XDG_RUNTIME_DIR=$work/xdg
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    for log in "$SORVIK_ROOT"/log/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 40 "$log" >&2; }
    done
    exit 1
}

service_pid() {
    local status="$SORVIK_ROOT/run/scm/$SERVICE/status"
    [ -f "$status" ] && od -An -tu4 -j28 -N4 "$status" | tr -d ' '
}

# Polls a condition (a command) for up to SECONDS.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

is_stopped() {
    "$PREFIX/bin/sorvik-sc" query "$SERVICE" 2>/dev/null | grep -q "STATE: STOPPED"
}

cleanup() {
    if [ -n "$installed" ] && ! is_stopped; then
        "$PREFIX/bin/sorvik-sc" stop "$SERVICE" >/dev/null 2>&1 || true
        if ! wait_for 10 is_stopped; then
            pid=$(service_pid || true)
            [ -n "$pid" ] && [ "$pid" != 0 ] && kill -9 "$pid" 2>/dev/null || true
        fi
    fi
    [ -n "$sink" ] && kill "$sink" 2>/dev/null && wait "$sink" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The local mail server.
mkdir "$work/mail"
"$SMTP_SINK" "$work/mail" >"$work/sink.out" 2>&1 &
sink=$!
wait_for 30 grep -q '^PORT ' "$work/sink.out" || fail "the mail server did not start: $(cat "$work/sink.out")"
port=$(awk '/^PORT /{print $2}' "$work/sink.out")

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$work/install.out" || fail "cmake --install: $(cat "$work/install.out")"

# Every program and library finds what it links in the installation or the system, never in the build.
for file in "$PREFIX"/bin/* "$PREFIX"/lib/*.so; do
    head -c 4 "$file" | grep -q ELF || continue
    readelf -d "$file" | grep -E 'RPATH|RUNPATH' | grep -qF "$BUILD" && fail "$file keeps a path into the build tree"
    missing=$(ldd "$file" | grep -E "not found|$BUILD" || true)
    [ -z "$missing" ] || fail "$file: $missing"
done
for file in bin/Vigilon bin/sorvik-sc bin/Sorvik bin/wyvora-cpl bin/AANotify.cfg bin/auto.cls \
            lib/libTranslation.so lib/libAmbrith.so lib/libQuenby.so share/sorvik/knowledge/QZTTest.krs; do
    [ -e "$PREFIX/$file" ] || fail "$file is not installed"
done
grep -qx "ExecStart=$PREFIX/bin/Vigilon" "$PREFIX/lib/systemd/system/sorvik-automatic-analysis.service" ||
    fail "the unit does not name the installed service"

# 1. The install directory, registered by the windowed program.
QT_QPA_PLATFORM=offscreen SORVIK_SCREENSHOT_DIR=$(mktemp -d -p "$work") "$PREFIX/bin/Sorvik" -setpath \
    >"$work/setpath.out" 2>&1 || fail "Sorvik -setpath: $(cat "$work/setpath.out")"

# 2. The applet, the first to load the parameter manager since: the settings tree and SMTP.cfg.
QT_QPA_PLATFORM=offscreen SORVIK_SCREENSHOT_DIR=$(mktemp -d -p "$work") "$PREFIX/bin/wyvora-cpl" \
    >"$work/applet.out" 2>&1 || fail "wyvora-cpl: $(cat "$work/applet.out")"
[ -f "$SORVIK_ROOT/Analysis/Notification/Main/SMTP.cfg" ] || fail "SMTP.cfg was not seeded"

# 3. Server, From and To (and this server's port, without TLS).
cat >>"$SORVIK_ROOT/Analysis/Notification/Main/SMTP.cfg" <<EOF
Server = 127.0.0.1
Port = $port
Security = none
From = sorvik@example.org
To = admin@example.org
EOF

# 4. Mail as the notification method.
printf '\0\1\0\0\0\0\0\1' >"$SORVIK_ROOT/Analysis/Notification/Notify.cfg"

# 5. The rule sets, in the service's directory.
install -d -m 700 "$SORVIK_ROOT/service"
cp "$PREFIX"/share/sorvik/knowledge/*.krs "$SORVIK_ROOT/service/"

# 6. The service, started through the service manager.
"$PREFIX/bin/sorvik-sc" install "$SERVICE" "$PREFIX/bin/Vigilon" || fail "sorvik-sc install"
installed=1
"$PREFIX/bin/sorvik-sc" start "$SERVICE" || fail "sorvik-sc start"

# 7. The applet's test event, as the build tree's tool writes it.
"$EVTLOG_TOOL" append --log Application --source QZTTest --id 0 --type information >/dev/null ||
    fail "evtlog-tool append"

finding_mail() {
    grep -lE '^Subject: Sorvik NT v[0-9.]+ Service Request - Analysis:\[TEST-0001\]'$'\r''?$' "$work"/mail/*.eml \
        2>/dev/null | head -n 1
}
wait_for 60 eval '[ -n "$(finding_mail)" ]' ||
    fail "no finding mail; the service says: $("$PREFIX/bin/sorvik-sc" query "$SERVICE")"
mail=$(finding_mail)
parts=${mail%.eml}.parts
grep -q "A test event was received" "$parts/body.txt" || fail "the finding mail lacks the finding's text"
[ -s "$parts/event.pel" ] || fail "the finding mail lacks event.pel"
grep -q "^to admin@example.org$" "${mail%.eml}.meta" || fail "the finding mail went elsewhere"
grep -lq "$SORVIK_ROOT/service/QZTTest.krs" "$work"/mail/*.parts/body.txt ||
    fail "no mail lists the rule sets enrolled at the first start"

"$PREFIX/bin/sorvik-sc" stop "$SERVICE" || fail "sorvik-sc stop"
wait_for 30 is_stopped || fail "the service did not stop"
"$PREFIX/bin/sorvik-sc" query "$SERVICE" | grep -q "WIN32_EXIT_CODE: 0" || fail "the service stopped with an error"
"$PREFIX/bin/sorvik-sc" delete "$SERVICE" || fail "sorvik-sc delete"
installed=
echo "the finding mail arrived: $(basename "$mail")"
