#!/bin/sh
# `make install` and `make uninstall` (scripts/install-tree) into a prefix that already holds
# other files: the install writes its manifest, a second install over it changes nothing, and
# the uninstall leaves exactly what was there before, folders included. A manifest naming a path
# outside the prefix is refused without removing anything.
#   uninstall_test.sh SOURCE_DIR BUILD_DIR
set -eu
src=$1
build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/twinlink_uninstall.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "uninstall_test: $*" >&2; exit 1; }
tree() { (cd "$1" && find . | LC_ALL=C sort); }

prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/share/applications" "$prefix/share/man/man1"
echo other > "$prefix/bin/other-program"
echo other > "$prefix/share/applications/other.desktop"
echo other > "$prefix/share/man/man1/other.1.gz"
tree "$prefix" > "$work/before.txt"

"$src/scripts/install-tree" install "$build" "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "the install failed"; }
manifest=$prefix/share/twinlink/install-manifest.txt
[ -s "$manifest" ] || fail "no manifest"
grep -qx "f bin/twinlink" "$manifest" || fail "the manifest lacks bin/twinlink"
grep -qx "d share/icons" "$manifest" || fail "the manifest lacks the icons folder the install made"
if grep -qx "d share/applications" "$manifest"; then fail "a folder that was there before is listed as made"; fi
[ -x "$prefix/bin/twinlink" ] || fail "nothing installed"
"$src/scripts/install-tree" install "$build" "$prefix" > "$work/install2.log" 2>&1 || { cat "$work/install2.log" >&2; fail "a second install failed"; }
grep -qx "d share/icons" "$manifest" || fail "a second install forgot the folders the first made"

"$src/scripts/install-tree" uninstall "$prefix" > "$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log" >&2; fail "the uninstall failed"; }
tree "$prefix" > "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" > "$work/diff.txt" || { cat "$work/diff.txt" >&2; fail "the prefix is not as it was before"; }
if "$src/scripts/install-tree" uninstall "$prefix" > "$work/again.log" 2>&1; then fail "a second uninstall succeeded"; fi
grep -q "no Twinlink install" "$work/again.log" || fail "a second uninstall said: $(cat "$work/again.log")"

# A prefix the install made goes with the uninstall; one that holds something else stays.
fresh=$work/fresh/prefix
"$src/scripts/install-tree" install "$build" "$fresh" > "$work/fresh.log" 2>&1 || { cat "$work/fresh.log" >&2; fail "the install into a new prefix failed"; }
grep -qx "d \." "$fresh/share/twinlink/install-manifest.txt" || fail "the new prefix is not listed as made"
"$src/scripts/install-tree" uninstall "$fresh" > "$work/fresh.log" 2>&1 || { cat "$work/fresh.log" >&2; fail "the uninstall from a new prefix failed"; }
[ ! -e "$fresh" ] || fail "the prefix the install made is still there: $(tree "$fresh")"

# A manifest that names something outside the prefix removes nothing.
mkdir -p "$prefix/share/twinlink"
echo keep > "$work/outside"
printf 'f bin/other-program\nf ../outside\n' > "$prefix/share/twinlink/install-manifest.txt"
if "$src/scripts/install-tree" uninstall "$prefix" > "$work/bad.log" 2>&1; then fail "a manifest with ../ was followed"; fi
[ -f "$work/outside" ] && [ -f "$prefix/bin/other-program" ] || fail "a refused manifest removed files"
echo "uninstall_test: install and uninstall leave the prefix as it was"
