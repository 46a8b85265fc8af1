#!/usr/bin/env bash
# Installs a Tallivo Debian package on a fresh Debian 12 (bookworm) made with debootstrap and tries it
# as a person on a new machine would: apt installs it with its dependencies, a new user starts the
# program under Xvfb (the start page, then a book named on the command line), the book's file type is
# asked of xdg-mime and gio, the manual page renders, and removing or purging the package keeps the
# user's books and settings. Prints PASS/FAIL lines and leaves screenshots and logs in
# ROOT-FOLDER/results. The bootstrapped system is kept in ROOT-FOLDER/base and copied afresh to
# ROOT-FOLDER/root for every run. Needs root and a Debian mirror (MIRROR, default deb.debian.org).
# Not part of the ctest run: it needs the network and root.
# Usage: tools/check_deb_fresh.sh PACKAGE.deb ROOT-FOLDER
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 PACKAGE.deb ROOT-FOLDER" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
deb=$(realpath "$1")
[ -f "$deb" ] || { echo "$0: no such package: $1" >&2; exit 2; }
dir=$(realpath -m "$2")
mirror=${MIRROR:-http://deb.debian.org/debian}
base=$dir/base
root=$dir/root
results=$dir/results
user=anna
home=/home/$user

passed=0
failed=0
pass() { echo "PASS: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

mounted=()
xvfb_pid=
tallivo_pid=
cleanup() {
  set +e
  for pid in $tallivo_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  # Whatever else still runs inside the root (started by the steps above) would hold the mounts.
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill "${p#/proc/}" 2>/dev/null
  done
  sleep 1
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
  done
  mounted=()
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- a fresh system: bootstrap once, copy for each run -------------------------------------------
mkdir -p "$dir"
if findmnt -rn -o TARGET | grep -q "^$root/"; then
  echo "$0: something is still mounted below $root; unmount it first" >&2
  exit 2
fi
if [ ! -f "$base/.bootstrapped" ]; then
  command -v debootstrap >/dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap; }
  rm -rf "$base"
  echo "debootstrap bookworm into $base (log: $dir/debootstrap.log)"
  debootstrap --variant=minbase bookworm "$base" "$mirror" >"$dir/debootstrap.log" 2>&1
  touch "$base/.bootstrapped"
fi
rm -rf "$root" "$results"
cp -a "$base" "$root"
mkdir -p "$results"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Services that packages try to start have no place in a chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
mount -t tmpfs -o mode=1777 shm "$root/dev/shm" && mounted+=("$root/dev/shm")

inroot() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}
display=
asuser() {
  chroot "$root" setpriv --reuid="$user" --regid="$user" --init-groups /usr/bin/env -i HOME="$home" \
    USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="/run/user/$uid" \
    DISPLAY="$display" "$@"
}
# Starts the program as the user in the background; tallivo_pid is the program itself.
start_tallivo() {
  local log=$1
  shift
  chroot "$root" setpriv --reuid="$user" --regid="$user" --init-groups /usr/bin/env -i HOME="$home" \
    USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="/run/user/$uid" \
    DISPLAY="$display" tallivo "$@" >"$log" 2>&1 &
  tallivo_pid=$!
}
# Ends the program as a desktop does at logout (SIGTERM closes it and saves the settings).
stop_tallivo() {
  kill -TERM "$tallivo_pid" 2>/dev/null || true
  local code=0
  wait "$tallivo_pid" || code=$?
  tallivo_pid=
  echo "  tallivo ended with exit code $code"
}
inx() { inroot DISPLAY="$display" "$@"; }
windows() { inx xdotool search --onlyvisible --name "$1" 2>/dev/null; }
wait_window() {  # wait_window TITLE-REGEX SECONDS
  local i
  for ((i = 0; i < $2 * 2; i++)); do
    windows "$1" >/dev/null && return 0
    sleep 0.5
  done
  return 1
}
shot() {
  if inx import -window root "/tmp/$1.png"; then cp "$root/tmp/$1.png" "$results/"; else fail "screenshot $1"; fi
}
# The first start shows the window and, on a machine without printers, a message; Return answers it.
answer_message() {
  if wait_window '^Information$' 10; then
    shot "$1"
    inx xdotool key Return
    sleep 2
    if windows '^Information$' >/dev/null; then return 1; fi
  else
    return 1
  fi
}
in_root_file() { [ -f "$root$1" ]; }
not_in_root() { [ ! -e "$root$1" ]; }

# --- 1. install -----------------------------------------------------------------------------------
debname=$(basename "$deb")
cp "$deb" "$root/tmp/$debname"
status=0
inroot sh -c "apt-get update && cd /tmp && apt-get install -y ./$debname" >"$results/install.log" 2>&1 || status=$?
check "apt-get install ./$debname exits 0 (got $status, log results/install.log)" [ "$status" -eq 0 ]
echo "  $(grep -E '^[0-9]+ upgraded' "$results/install.log" || true)"
check "dpkg lists tallivo as installed" \
  sh -c "chroot '$root' dpkg-query -W -f='\${Status}' tallivo | grep -q 'install ok installed'"
check "/usr/bin/tallivo is there" test -x "$root/usr/bin/tallivo"
missing=$(inroot ldd /usr/bin/tallivo | grep 'not found' || true)
check "every library of /usr/bin/tallivo is found${missing:+: $missing}" [ -z "$missing" ]
check "/usr/share/applications/tallivo.desktop is there" in_root_file /usr/share/applications/tallivo.desktop
check "the book's MIME type is in the system's MIME database" \
  in_root_file /usr/share/mime/application/x-tallivo-vermoegensbuch.xml

# --- tools for the checks, and a new user ---------------------------------------------------------
inroot apt-get install -y --no-install-recommends xvfb xauth xdotool imagemagick sqlite3 man-db adduser \
  xdg-utils libfile-mimeinfo-perl libglib2.0-bin shared-mime-info >"$results/tools.log" 2>&1 ||
  { echo "FAIL: the tools for the checks did not install (results/tools.log)"; exit 1; }
inroot adduser --disabled-password --gecos "" "$user" >/dev/null
uid=$(inroot id -u "$user")
inroot install -d -m 700 -o "$user" -g "$user" "/run/user/$uid"

: >"$dir/display"
chroot "$root" Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$dir/display" >"$results/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 20); do [ -s "$dir/display" ] && break; sleep 0.5; done
[ -s "$dir/display" ] || { echo "FAIL: Xvfb did not start (results/xvfb.log)"; exit 1; }
display=:$(head -1 "$dir/display")
echo "  Xvfb runs on display $display"

# --- 2. the first start ---------------------------------------------------------------------------
start_tallivo "$results/tallivo-first.log"
check "tallivo shows its main window" wait_window '^Tallivo \(64-bit\)$' 30
check "the no-printer message shows and Return answers it" answer_message 1-message
shot 2-start
book=$home/Documents/Tallivo/Mein_Vermögen.kxb
check "the first start creates ~/Documents/Tallivo/Mein_Vermögen.kxb, an SQLite file" \
  sh -c "head -c 15 '$root$book' | grep -q 'SQLite format 3'"
stop_tallivo
check "the settings ~/.config/Tallivo/Tallivo.ini are written" in_root_file "$home/.config/Tallivo/Tallivo.ini"

start_tallivo "$results/tallivo-foo.log" --foo
wait_window '^Tallivo \(64-bit\)$' 30 || true
stop_tallivo
foo_line=$(grep -- '--foo' "$results/tallivo-foo.log" || true)
echo "  tallivo --foo on stderr: $foo_line"
check "tallivo --foo warns in German" grep -q 'unbekanntes Argument' <<<"$foo_line"

# --- 3. the book's file type ----------------------------------------------------------------------
asuser cp "$book" "$home/buch_ohne_endung"
asuser sqlite3 "$home/andere_datenbank" 'CREATE TABLE t (a INTEGER, b TEXT); INSERT INTO t VALUES (1, 2);'
mime_checks() {  # mime_checks FILE EXPECTED
  local xdg gio
  xdg=$(asuser xdg-mime query filetype "$1" 2>&1 || true)
  gio=$(asuser gio info -a standard::content-type "$1" 2>&1 | sed -n 's/^ *standard::content-type: //p' || true)
  check "xdg-mime: $1 is $2 (got $xdg)" [ "$xdg" = "$2" ]
  check "gio:      $1 is $2 (got $gio)" [ "$gio" = "$2" ]
}
mime_checks "$book" application/x-tallivo-vermoegensbuch
mime_checks "$home/buch_ohne_endung" application/x-tallivo-vermoegensbuch
mime_checks "$home/andere_datenbank" application/vnd.sqlite3
default=$(asuser xdg-mime query default application/x-tallivo-vermoegensbuch 2>&1 || true)
check "xdg-mime: the default program for books is tallivo.desktop (got $default)" [ "$default" = tallivo.desktop ]

# --- 4. a book with spaces and umlauts in its path ------------------------------------------------
depot="$home/Depot März.kxb"
asuser cp "$book" "$depot"
start_tallivo "$results/tallivo-depot.log" "$depot"
wait_window '^Tallivo \(64-bit\)$' 30 || true
answer_message 3-depot-message || true
shot 4-depot
stop_tallivo
check "tallivo \"$depot\" opens that book (the settings name it last used)" \
  grep -qxF "DBPath=$depot" "$root$home/.config/Tallivo/Tallivo.ini"
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=

# --- 5. the manual page ---------------------------------------------------------------------------
inroot man -P cat tallivo >"$results/man.txt" 2>&1 || true
head -12 "$results/man.txt" | sed 's/^/  | /'
check "man tallivo renders" grep -q 'tallivo - privates Vermögensbuch' "$results/man.txt"

# --- 6. remove, then install again and purge ------------------------------------------------------
user_files=("$book" "$depot" "$home/.config/Tallivo/Tallivo.ini")
kept() { local f; for f in "${user_files[@]}"; do [ -f "$root$f" ] || return 1; done; }
status=0
inroot apt-get remove -y tallivo >"$results/remove.log" 2>&1 || status=$?
check "apt-get remove tallivo exits 0 (got $status)" [ "$status" -eq 0 ]
check "after remove /usr/bin/tallivo is gone" not_in_root /usr/bin/tallivo
check "after remove the user's books and settings are kept" kept
after=$(asuser xdg-mime query filetype "$book" 2>&1 || true)
check "after remove a book is a plain SQLite file again (got $after)" [ "$after" = application/vnd.sqlite3 ]

# The package has no configuration files, so remove leaves nothing to purge: install it again for that.
inroot sh -c "cd /tmp && apt-get install -y ./$debname" >"$results/reinstall.log" 2>&1
status=0
inroot apt-get purge -y tallivo >"$results/purge.log" 2>&1 || status=$?
check "apt-get purge tallivo exits 0 (got $status)" [ "$status" -eq 0 ]
check "after purge /usr/bin/tallivo is gone" not_in_root /usr/bin/tallivo
check "after purge /usr/share/applications/tallivo.desktop is gone" not_in_root /usr/share/applications/tallivo.desktop
check "after purge the user's books and settings are kept" kept

# --- 7. lintian, where it is installed ------------------------------------------------------------
if command -v lintian >/dev/null; then
  status=0
  lintian --fail-on error "$deb" >"$results/lintian.log" 2>&1 || status=$?
  sed 's/^/  | /' "$results/lintian.log"
  check "lintian reports no errors" [ "$status" -eq 0 ]
else
  echo "  lintian is not installed: skipped"
fi

cleanup
echo "Screenshots and logs: $results"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
