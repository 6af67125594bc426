# Sourced by the script tests, after their own `set` line: a work folder removed at exit, a
# failure that ends the test with its reason, and the script lines of a reading.
work="$(mktemp -d "${TMPDIR:-/tmp}/tarot-test-XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Lines for --script, from the main menu: the 78-card deck, the 7-card spread, its seven cards,
# and the wait until the interpretation shows. Arguments are lines to run once the spread screen
# is open, before the first card is tapped.
seven_card_reading() {
  printf '%s\n' "tap Canvas/BotonBaraja78" "wait 1" "tap Canvas/Cuerpo/BotonTirada7" "wait 1" "$@"
  local i
  for i in 0 1 2 3 4 5 6; do echo "tap Canvas/Cuerpo/PanelBaraja/Carta$i"; done
  echo "wait 3"
}
