# Helpers for the end-to-end tests that run the Orca screen reader against the
# program and read what it says. Orca runs on the test's private session bus
# and AT-SPI bus (lib_atspi.sh's on_private_session_bus, called first), with
# a home, settings and desktop settings of its own, and speaks into a file
# (orca_speech.py) instead of through a speech service; its debug log lies
# beside it for a failure's report. Nothing of the machine's own is used.
source "$(dirname "${BASH_SOURCE[0]}")/lib_atspi.sh"
ORCA_SPEECH="$E2E_TMP/orca-speech.txt"
ORCA_DEBUG="$E2E_TMP/orca-debug.txt"
ORCA_MARK=0

require_orca() {
    require_atspi
    require_tools orca
    /usr/bin/python3 -c 'import orca.speechserver' 2>/dev/null || skip "Orca's Python modules are not installed"
}

# Starts Orca and waits until it has said that it runs.
start_orca() {
    require_orca
    local home="$E2E_TMP/orca-home" prefs="$E2E_TMP/orca-home/prefs"
    mkdir -p "$prefs"
    : >"$ORCA_SPEECH"
    # The speech server by its module name; no braille display, no sounds.
    cat >"$prefs/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "orca_speech", "speechServerInfo": null,
             "enableBraille": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"],
                          "speechServerFactory": "orca_speech", "speechServerInfo": null}},
 "pronunciations": {}, "keybindings": {}}
JSON
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" GSETTINGS_BACKEND=memory \
        PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" ZN_ORCA_SPEECH="$ORCA_SPEECH" \
        /usr/bin/python3 /usr/bin/orca --user-prefs "$prefs" --debug-file "$ORCA_DEBUG" \
        >"$E2E_TMP/orca.log" 2>&1 &
    E2E_PIDS+=($!)
    ORCA_PID=$!
    wait_for 60 orca_says_anything || fail "Orca said nothing in a minute: $(tail -5 "$E2E_TMP/orca.log")"
}
orca_says_anything() { [ -s "$ORCA_SPEECH" ]; }

# From here on only what Orca says next counts.
orca_mark() { ORCA_MARK="$(wc -l <"$ORCA_SPEECH")"; }
# What Orca said since the mark.
orca_said() { tail -n +"$((ORCA_MARK + 1))" "$ORCA_SPEECH"; }
# Whether Orca said a line matching the Perl regular expression $1 since the
# mark.
orca_said_match() { orca_said | grep -qP "$1"; }
# Waits up to $1 seconds for Orca to say a line matching $2 since the mark.
wait_orca_says() {
    wait_for "$1" orca_said_match "$2" ||
        fail "Orca did not say /$2/; it said: $(orca_said | tr '\n' '|')"
}
