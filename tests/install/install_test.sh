#!/bin/sh
# Installs the build into a fresh prefix with `cmake --install` and plays the installed game:
# every installed file in its place, the game run from the prefix (not from the build folder
# or the source tree) plays a short headless script, and the board lab answers.
#   install_test.sh BUILD_DIR CMAKE
set -eu
build=$1
cmake=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/twinlink_install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

id=org.twinlink.game
for f in bin/twinlink bin/twinlink-cli \
         share/twinlink/assets/ThemeResource.json share/twinlink/assets/ad_configs.json \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/twinlink.6.gz share/man/man1/twinlink-cli.1.gz \
         share/doc/twinlink/copyright share/doc/twinlink/changelog.gz share/doc/twinlink/CHANGELOG.md \
         share/doc/twinlink-cli/copyright share/doc/twinlink-cli/changelog.gz; do
    [ -s "$prefix/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "missing the ${size}px icon"
    # The PNG header's width and height (bytes 17-24, big-endian).
    dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    [ "$dims" = "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "the ${size}px icon is not ${size}x${size} ($dims)"
done
# The manual pages are well-formed.
if command -v man > /dev/null 2>&1; then
    for page in share/man/man6/twinlink.6.gz share/man/man1/twinlink-cli.1.gz; do
        warnings=$(MANWIDTH=80 man --warnings -l "$prefix/$page" 2>&1 > /dev/null) || fail "man cannot show $page"
        [ -z "$warnings" ] || fail "$page: $warnings"
    done
fi

# The manual page's example runs as printed (the installed game on PATH).
if command -v man > /dev/null 2>&1; then
    mkdir "$work/example"
    MANWIDTH=200 man -l "$prefix/share/man/man6/twinlink.6.gz" 2> /dev/null |
        sed -n '/^EXAMPLES/,/^SEE ALSO/p' | sed -n 's/^ *\(printf .*\|twinlink .*\)$/\1/p' |
        sed "s|/tmp/tl|$work/example/data|" > "$work/example/run.sh"
    [ "$(wc -l < "$work/example/run.sh")" -ge 2 ] || fail "no example in the manual page: $(cat "$work/example/run.sh")"
    (cd "$work/example" && PATH="$prefix/bin:$PATH" sh -e run.sh > out.log 2>&1) ||
        { cat "$work/example/run.sh" "$work/example/out.log" >&2; fail "the manual page's example failed"; }
    [ -s "$work/example/home.png" ] || fail "the manual page's example made no screenshot"
fi

# Play from somewhere that has no assets/ folder, with nothing pointing at the build.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset TWINLINK_ASSET_ROOT || true
cat > play.txt <<SCRIPT
wait 1
click DynamicButton
wait 1
pair
pair
screenshot $work/play.png
dump $work/play.json
quit
SCRIPT
"$prefix/bin/twinlink" --headless --ads off --script play.txt --data-dir "$work/data" > "$work/out.log" 2>&1 ||
    { cat "$work/out.log" >&2; fail "the installed game failed"; }
if grep -q "assets" "$work/out.log"; then cat "$work/out.log" >&2; fail "the installed game did not find its assets"; fi
grep -q '"scene": "TimeModeScene"' "$work/play.json" || fail "the game did not start: $(cat "$work/play.json")"
grep -Eq '"score": [1-9]' "$work/play.json" || fail "no pair was scored: $(cat "$work/play.json")"
grep -q '"hasSave": true' "$work/play.json" || fail "no game was saved: $(cat "$work/play.json")"
[ -s "$work/play.png" ] || fail "no screenshot"
[ -s "$work/data/prefs.sqlite3" ] || fail "nothing was saved in the data folder"

# Fonts shipped beside the game win over the system's. A damaged one costs one log line for the
# whole run (not one per text and frame), and the other weight draws the texts.
if command -v fc-match > /dev/null 2>&1; then
    bold=$(fc-match -f '%{file}' 'DejaVu Sans:bold')
    fonts=$prefix/share/twinlink/fonts
    mkdir -p "$fonts"
    cp "$bold" "$fonts/DejaVuSans-Bold.ttf"
    i=0
    while [ $i -lt 200 ]; do printf 'not a font '; i=$((i + 1)); done > "$fonts/DejaVuSans.ttf"
    "$prefix/bin/twinlink" --headless --ads off --script play.txt --data-dir "$work/data2" > "$work/fonts.log" 2>&1 ||
        { cat "$work/fonts.log" >&2; fail "the game with a damaged font failed"; }
    [ "$(grep -c 'font' "$work/fonts.log")" -eq 1 ] || { cat "$work/fonts.log" >&2; fail "not one line about the damaged font"; }
    grep -q "cannot use the font $fonts/DejaVuSans.ttf" "$work/fonts.log" ||
        { cat "$work/fonts.log" >&2; fail "the fonts beside the game were not used"; }
    rm -r "$fonts"
fi

answer=$(echo '{"op":"generate","rows":4,"cols":4,"seed":7}' | "$prefix/bin/twinlink-cli" board)
case "$answer" in
    '{"matrix":'*) ;;
    *) fail "the installed board lab answered: $answer" ;;
esac
# The installed tool checks the installed game's replay, playing it on the installed assets.
result=$("$prefix/bin/twinlink-cli" replay "$work/data/replays/current.tlr" 2> "$work/replay.log") ||
    { cat "$work/replay.log" >&2; fail "the installed twinlink-cli could not check the replay: $result"; }
if grep -q "assets" "$work/replay.log"; then cat "$work/replay.log" >&2; fail "twinlink-cli did not find the assets"; fi
case "$result" in
    '{"mode":"Time","board":"Normal",'*'"matchesRecording":true}') ;;
    *) fail "the installed twinlink-cli checked the replay as: $result" ;;
esac
echo "install_test: the installed game plays from $prefix"
