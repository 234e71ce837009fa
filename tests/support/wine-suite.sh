# Sourced by the scripted suites that drive programs under wine from outside (tests/e2e,
# tests/installer) after they set `suite` (their name in messages). Gives the suite a throw-away
# copy of the test run's prefix with its own HOME under $run_dir, a started wineserver, `$wine`,
# and the helpers below. A suite that sets its own EXIT trap calls stop_wine_suite from it.
: "${DISPLAY:?run through scripts/test}" "${VANTOR_WINE_TEMPLATE:?run through scripts/test}"
# Suites that go side by side (scripts/test runs two at a time) each get an X server of their own.
[ "${VANTOR_X_PER_RUN:-}" = 1 ] && . "$(dirname "${BASH_SOURCE[0]}")/../../scripts/private-x"
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/vantor-$suite.XXXXXX")
export WINEPREFIX=$run_dir/prefix HOME=$run_dir/home
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env"

# The traps below replace the X server's own: this stops that server too.
stop_wine_suite() {
  wineserver -k >/dev/null 2>&1
  rm -rf "$run_dir"
  if declare -F stop_private_x >/dev/null; then stop_private_x; fi
}
trap stop_wine_suite EXIT
mkdir -p "$HOME"
cp -a "$VANTOR_WINE_TEMPLATE" "$WINEPREFIX"

# Kept running between programs; started with nothing of ctest's open, which would wait for it.
start_wineserver() {
  wineserver -p3 </dev/null >/dev/null 2>&1
  timeout 60 "$wine" wineboot </dev/null >/dev/null 2>&1
}
start_wineserver

fail() { echo "$suite: FAIL: $*" >&2; exit 1; }
pass() { echo "$suite: ok: $*"; }

# Polls "$@" every 0.1 s for up to $timeout seconds.
wait_for() {
  local timeout=$1; shift
  local end=$((SECONDS + timeout))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# Whether the shell link file $1 names the Windows path $2 (in either of the encodings it keeps).
shortcut_points_at() {
  python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read().lower()
target = sys.argv[2].lower()
sys.exit(0 if target.encode('ascii') in data or target.encode('utf-16-le') in data else 1)
PY
}
