#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Checks the README's commands on a bare Debian 12. Makes a minimal bookworm
# root with debootstrap, copies the sources in, and inside it, with chroot:
#  1. as a user without sudo, `sh build.sh run` must stop before building,
#     give the apt-get line to run as root, and fail;
#  2. as root, `sh build.sh run` (answered with the quit entry) and then
#     `sh build.sh test` must succeed; each is timed, and a second start of
#     the tutor must print nothing before the welcome line; the test command
#     must have run the Linux suite, the Windows suite under wine and the
#     browser tests, none of them skipped;
#  3. `sh build.sh package` makes the Debian package, which `apt-get install`
#     puts on a second, untouched bare root, where velmora must run, say the
#     version of CMakeLists.txt and have its manual pages.
# Inside the roots the commands start with an empty environment apart from
# HOME and PATH, as on a machine just installed, not with this one's.
# It downloads a whole system, so it is run by hand, as root, not in CI:
#   sh build.sh check-bare-debian [WORKDIR]    (WORKDIR: build-bare by default)
# The downloaded root is kept in WORKDIR/pristine and reused by later runs;
# delete it to download afresh. DEBIAN_MIRROR overrides the mirror, which is
# otherwise taken from apt's configured sources.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
exec </dev/null

work=$(realpath -m "${1:-build-bare}")
pristine=$work/pristine
mounted=()

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The first Debian mirror among apt's sources, in either format.
configured_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ]; then cat "$file"; fi
  done |
    sed -n -e 's|^deb \(\[[^]]*\] \)\{0,1\}\(https\{0,1\}://[^ ]*/debian\)/\{0,1\} .*|\2|p' \
      -e 's|^URIs: *\(https\{0,1\}://[^ ]*/debian\)/\{0,1\}$|\1|p' | head -n 1
}

mount_into() {
  local root=$1
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
  mount --bind /dev "$root/dev" && mounted+=("$root/dev")
  mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
  # Chromium's and wine's shared memory: a tmpfs of the root's own, since the
  # bind of /dev above shows only the directory under the host's /dev/shm.
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm" && mounted+=("$root/dev/shm")
  network_like_host "$root"
}

# The root reaches the network as the host does: through its name servers,
# and trusting the certificate authorities the host added locally (a proxy
# that inspects HTTPS would otherwise fail npm's downloads). Installing
# ca-certificates in the root takes them in.
network_like_host() {
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$1/usr/local/share/ca-certificates"
    cp -r /usr/local/share/ca-certificates/. "$1/usr/local/share/ca-certificates/"
  fi
}

# Runs a command in root $1 as a fresh login would: no variable of this
# machine's environment leaks in.
in_root() {
  local root=$1
  shift
  chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" || umount -l "${mounted[i]}"
  done
  mounted=()
}
trap unmount_all EXIT

# Deletes a root, never while anything is mounted below it.
discard() {
  [ -e "$1" ] || return 0
  if grep -q " $1/" /proc/mounts; then
    fail "$1 still has mounts below it; not deleting it"
  fi
  rm -rf "$1"
}

# A fresh copy of the bare system, with /proc, /dev and name resolution.
# The installer adds the updates and the security archive to apt's sources;
# debootstrap does not, and without them the root's browsers would be the
# release's first ones, which no installed machine keeps. The security
# archive is Debian's own whatever DEBIAN_MIRROR says, as the installer's is.
fresh_root() {
  discard "$1"
  cp -a "$pristine" "$1"
  printf 'deb %s %s main\n' "$mirror" bookworm "$mirror" bookworm-updates \
    http://deb.debian.org/debian-security bookworm-security >"$1/etc/apt/sources.list"
  mount_into "$1"
}

# The sources as they stand in the work tree, tracked and untracked files.
copy_sources() {
  mkdir -p "$1"
  local file
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar --null -T - -cf - | tar -xf - -C "$1"
}

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f s", b - a }'; }

sh scripts/install-deps.sh bare-debian
mkdir -p "$work"
version=$(velmora_version .)

mirror=${DEBIAN_MIRROR:-$(configured_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}
if [ ! -x "$pristine/usr/bin/apt-get" ]; then
  echo "== debootstrap bookworm from $mirror"
  discard "$pristine"
  start=$(now)
  debootstrap --variant=minbase bookworm "$pristine.partial" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap, see $work/debootstrap.log"
  mv "$pristine.partial" "$pristine"
  debootstrap_time=$(elapsed "$start")
  echo "debootstrap: $debootstrap_time"
else
  echo "== reusing the bare root in $pristine"
fi
for tool in make cc c++ cmake ninja sudo node chromium wine; do
  if in_root "$pristine" sh -c "command -v $tool" >/dev/null; then
    fail "the bare root already has $tool"
  fi
done

root=$work/root
fresh_root "$root"

echo "== as a user without sudo: sh build.sh run"
chroot "$root" useradd -m -s /bin/sh student
copy_sources "$root/home/student/velmora"
chroot "$root" chown -R student:student /home/student/velmora
status=0
chroot --userspec=student:student "$root" env -i HOME=/home/student PATH=/usr/local/bin:/usr/bin:/bin \
  sh -c 'cd /home/student/velmora && sh build.sh run' >"$work/student.out" 2>"$work/student.err" ||
  status=$?
cat "$work/student.err"
[ "$status" -ne 0 ] || fail "it did not fail"
[ ! -s "$work/student.out" ] || fail "it wrote to standard output"
grep -q 'apt-get install .*g++' "$work/student.err" || fail "it did not give the apt-get line"
[ ! -e "$root/home/student/velmora/build" ] || fail "it started building"

echo "== as root: sh build.sh run"
copy_sources "$root/root/velmora"
start=$(now)
printf '4\n' | in_root "$root" sh -c 'cd /root/velmora && sh build.sh run' \
  >"$work/run.out" 2>"$work/run.err" || fail "status $?; see $work/run.err"
run_time=$(elapsed "$start")
printf '4\n' | in_root "$root" /root/velmora/build/velmora >"$work/dialogue.out" ||
  fail "velmora itself failed"
cmp -s "$work/run.out" "$work/dialogue.out" ||
  fail "standard output holds more than the dialogue; see $work/run.out"

printf '4\n' | in_root "$root" sh -c 'cd /root/velmora && sh build.sh run 2>&1' >"$work/rerun.out" ||
  fail "the second start failed"
cmp -s "$work/rerun.out" "$work/dialogue.out" ||
  fail "the second start printed more than the dialogue; see $work/rerun.out"

echo "== as root: sh build.sh test"
start=$(now)
in_root "$root" sh -c 'cd /root/velmora && sh build.sh test' >"$work/test.log" 2>&1 ||
  { tail -n 40 "$work/test.log"; fail "the tests, see $work/test.log"; }
test_time=$(elapsed "$start")
# CTest's summaries, the Linux suite's and then the Windows suite's, and the
# browser tests' count.
suites=$(grep -E '^[0-9]+% tests passed|^[0-9]+ passed, [0-9]+ failed' "$work/test.log") || true
echo "$suites"
[ "$(grep -c '^100% tests passed' <<<"$suites")" -eq 2 ] ||
  fail "not both the Linux and the Windows suite passed; see $work/test.log"
grep -qE '^[1-9][0-9]* passed, 0 failed' <<<"$suites" ||
  fail "the browser tests did not run or did not pass; see $work/test.log"
# Every test runs on the bare root, but for the one a Windows program cannot:
# a write to /dev/full. CTest lists what it did not run after each summary.
not_run=$(awk '/^[0-9]+% tests passed/ { suite = suite ? "windows" : "linux" }
  /^\t *[0-9]+ - .* \((Skipped|Not Run|Disabled)\)$/ { print suite, $3 }' "$work/test.log")
[ "$not_run" = "windows command_line.write_error" ] ||
  fail "tests left out or skipped: ${not_run//$'\n'/, }; see $work/test.log"
! grep -q 'CMake Warning' "$work/test.log" || fail "CMake warned; see $work/test.log"

echo "== as root: sh build.sh package"
start=$(now)
in_root "$root" sh -c 'cd /root/velmora && sh build.sh package' >"$work/package.log" 2>&1 ||
  { tail -n 40 "$work/package.log"; fail "the package, see $work/package.log"; }
package_time=$(elapsed "$start")
deb=$(cd "$root/root/velmora/build-release" && ls velmora_*.deb)

echo "== $deb on another bare root"
installed=$work/installed
fresh_root "$installed"
cp "$root/root/velmora/build-release/$deb" "$installed/tmp/"
start=$(now)
in_root "$installed" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$deb" \
  >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install ./$deb"; }
install_time=$(elapsed "$start")
files=$(in_root "$installed" dpkg -L velmora)
grep -qx /usr/bin/velmora <<<"$files" || fail "no /usr/bin/velmora"
# The manual pages, compressed or not: the English one always, the Italian
# one where the sources have it.
grep -qE '^/usr/share/man/man1/velmora\.1(\.gz)?$' <<<"$files" || fail "no manual page"
if ls manual/*it*.1 manual/it/*.1 >/dev/null 2>&1; then
  grep -qE '^/usr/share/man/it/man1/velmora\.1(\.gz)?$' <<<"$files" || fail "no Italian manual page"
fi
session=$(printf '1 1 8 -5 4\n' | in_root "$installed" velmora) || fail "velmora's status $?"
grep -q 'Dec: -5 --> Ca2: 11111011' <<<"$session" || fail "the installed velmora did not convert"
[ "$(in_root "$installed" velmora --version | head -n 1)" = "velmora $version" ] ||
  fail "velmora --version does not begin with velmora $version"

unmount_all
discard "$root"
discard "$installed"
echo
echo "Passed on a bare Debian 12 (debootstrap --variant=minbase bookworm):"
if [ -n "${debootstrap_time:-}" ]; then
  printf '  %-66s %s\n' "debootstrap --variant=minbase bookworm" "$debootstrap_time"
fi
printf '  %-66s %s\n' \
  "sh build.sh run, first time (installs the compiler, CMake, Ninja)" "$run_time" \
  "sh build.sh test, after it (installs the tools of every edition)" "$test_time" \
  "sh build.sh package (installs dpkg-dev and file)" "$package_time" \
  "apt-get install ./$deb on another bare root" "$install_time"
