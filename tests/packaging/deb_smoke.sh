#!/usr/bin/env bash
# Builds the Debian package from an already built tree, unpacks it into a temporary
# folder and checks what a technician's machine would get: the package's name, version
# and dependencies, exactly the files that belong in it, a program that finds all its
# libraries without the build tree, and that the installed program starts, opens its
# window with the start-up results and ends through its exit button.
#
# usage: deb_smoke.sh <cpack> <build dir> <probe plugin dir> <version>
# Exits 77 (skipped) when the Debian package tools are not installed.
set -uo pipefail

cpack=$1 build=$2 probe_dir=$3 version=$4
app_id=ee.lumero.Lumero

for tool in "$cpack" dpkg-deb dpkg-shlibdeps ldd; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps brings it)"
    exit 77
  fi
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- the package --------------------------------------------------------------------
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  ls -l "$work/out"
  echo "FAIL: expected exactly one .deb"
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lumero ] || fail "Package is '$(field Package)', not lumero"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"

depends=$(field Depends)
echo "Depends: $depends"
# The Qt libraries come from dpkg-shlibdeps (with version constraints); the platform
# plugins and the fonts are run-time needs it cannot see.
depend_names=$(sed -e 's/, /\n/g' <<<"$depends" | sed -e 's/ .*//')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libc6 libstdc++6 \
           qt6-qpa-plugins fonts-liberation fonts-urw-base35 fonts-dejavu-core; do
  grep -Fqx -- "$dep" <<<"$depend_names" || fail "Depends lacks $dep"
done

recommends=$(field Recommends)
echo "Recommends: $recommends"
# Wayland desktops get the native platform plugin with the package.
grep -Eq '(^|, )qt6-wayland($|[ ,])' <<<"$recommends" || fail "Recommends lacks qt6-wayland"
grep -Eq '(^|, )qt6-translations-l10n($|[ ,])' <<<"$recommends" || fail "Recommends lacks qt6-translations-l10n"

# Exactly these files, so nothing else the build knows how to install slips in.
expected_files=$(sort <<EOF2
./usr/bin/lumero
./usr/lib/lumero/lumero_print.so
./usr/share/applications/$app_id.desktop
./usr/share/doc/lumero/copyright
./usr/share/icons/hicolor/128x128/apps/$app_id.png
./usr/share/icons/hicolor/32x32/apps/$app_id.png
./usr/share/icons/hicolor/48x48/apps/$app_id.png
./usr/share/icons/hicolor/64x64/apps/$app_id.png
./usr/share/icons/hicolor/scalable/apps/$app_id.svg
./usr/share/metainfo/$app_id.metainfo.xml
EOF2
)
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$actual_files" != "$expected_files" ]; then
  fail "the package's files differ from the expected list:"
  diff <(echo "$expected_files") <(echo "$actual_files")
fi

# --- the unpacked tree ----------------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg -x failed"; exit 1; }
program=$root/usr/bin/lumero
[ -x "$program" ] || { echo "FAIL: no executable usr/bin/lumero"; exit 1; }

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
# The menu entry must start the packaged program and name an icon the package holds.
grep -qx "Exec=lumero" "$desktop" || fail "the desktop entry does not run lumero"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" \
  || fail "the metainfo has no release entry for version $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi

# The program and its print module must run on the system's libraries alone: no
# RPATH into the build tree. The program does not link Qt's print support; the module
# it loads when it first prints does.
for binary in "$program" "$root/usr/lib/lumero/lumero_print.so"; do
  if ldd "$binary" | grep -q "not found"; then
    ldd "$binary"
    fail "the installed $(basename "$binary") misses libraries"
  fi
  if command -v readelf >/dev/null && readelf -d "$binary" | grep -Eq 'R(UN)?PATH'; then
    readelf -d "$binary" | grep -E 'R(UN)?PATH'
    fail "the installed $(basename "$binary") carries an RPATH"
  fi
done
if ldd "$program" | grep -q PrintSupport; then
  fail "the program links Qt's print support (the print module alone should)"
fi

# --- start it -------------------------------------------------------------------------
status=0
env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$probe_dir" \
    QT_QPA_GENERIC_PLUGINS=lumerosmokeprobe \
    timeout 30 "$program" >"$work/run.out" 2>"$work/run.err" || status=$?
echo "--- program output (exit status $status)"
cat "$work/run.out"
echo "--- program errors"
cat "$work/run.err"
echo "---"
shows() { grep -Fqx -- "$1" "$work/run.out"; }
[ "$status" -ne 124 ] || fail "the program did not end within 30 s"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
shows "window 550x210" || fail "no 550 x 210 window was shown"
shows "title Lumero" || fail "the application title is not Lumero"
shows "exit clicked" || fail "the window has no VÄLJU button"
# The start-up results of the default inputs; the layout's placeholder captions must
# be gone by the time the window shows.
shows "text -4,42 %" || fail "the deviation of the start-up state (-4,42 %) is not shown"
for prefix in "Hs = " "Vs = " "Hr = " "Vr = " "Qe = "; do
  grep -Eq -- "^text $prefix-?[0-9]+,[0-9]+ " "$work/run.out" || fail "no result '$prefix...' is shown"
done
for placeholder in HsTXT VsTXT HrTXT VrTXT StaticText3; do
  ! shows "text $placeholder" || fail "the layout caption $placeholder is still shown"
done
# Qt's print support only once the user prints: the installed print module loads
# and shows the print dialog.
shows "print support at start: not loaded" || fail "Qt's print support was loaded at start"
shows "print dialog shown" || fail "Prindi… showed no print dialog (the print module did not load)"
shows "print support after printing: loaded" || fail "Qt's print support was not loaded for printing"
if grep -Eiq 'could not (load|find)|cannot (load|find)|qt\.qpa\.plugin' "$work/run.err"; then
  fail "Qt reported a missing plugin or library"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "OK"
