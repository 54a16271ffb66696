#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Checks that the Linux archives of dist/ (sh build.sh release makes them)
# run anywhere: each velmora must be statically linked (no interpreter, no
# shared library), and on a bare Debian 11 root (debootstrap
# --variant=minbase bullseye, whose C and C++ libraries are older than the
# ones it was built with) every transcript of the test suite, answered from
# its .in, must give its .out and exit status byte for byte. The aarch64
# program runs in the root through Debian's qemu-aarch64-static, copied in.
#   sh build.sh check-linux-archives [WORKDIR]   (as root; WORKDIR: build-bullseye)
# The downloaded root is kept in WORKDIR/pristine and reused; DEBIAN_MIRROR
# overrides the mirror (http://deb.debian.org/debian by default).
set -euo pipefail
cd "$(dirname "$0")/.."
exec </dev/null

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"
sh scripts/install-deps.sh bare-debian
work=$(realpath -m "${1:-build-bullseye}")
pristine=$work/pristine
mkdir -p "$work"

archives=(dist/velmora-*-linux-x86_64.tar.gz dist/velmora-*-linux-aarch64.tar.gz)
for archive in "${archives[@]}"; do
  [ -f "$archive" ] || fail "no $archive; sh build.sh release linux-x86_64 linux-aarch64 makes it"
done

if [ ! -x "$pristine/bin/sh" ]; then
  echo "== debootstrap --variant=minbase bullseye"
  rm -rf "$pristine" "$pristine.partial"
  start=$SECONDS
  debootstrap --variant=minbase bullseye "$pristine.partial" \
    "${DEBIAN_MIRROR:-http://deb.debian.org/debian}" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap, see $work/debootstrap.log"
  mv "$pristine.partial" "$pristine"
  echo "debootstrap: $((SECONDS - start)) s"
fi
grep -q '^11' "$pristine/etc/debian_version" || fail "the root is not Debian 11"

root=$work/root
rm -rf "$root"
cp -a "$pristine" "$root"
mkdir -p "$root/transcripts"
cp tests/transcripts/* "$root/transcripts/"
cp "$(command -v qemu-aarch64-static)" "$root/usr/bin/"

for archive in "${archives[@]}"; do
  name=$(basename "$archive" .tar.gz)
  arch=${name##*-linux-}
  tar -xzf "$archive" -C "$root/opt"
  program=$root/opt/$name/bin/velmora
  [ -x "$program" ] || fail "$archive has no executable bin/velmora"
  # Static: no program interpreter and no library to load.
  headers=$(readelf --program-headers --dynamic "$program")
  ! grep -qE 'INTERP|\(NEEDED\)' <<<"$headers" || fail "$name/bin/velmora needs shared libraries"
  run=(/opt/"$name"/bin/velmora)
  if [ "$arch" = aarch64 ]; then run=(qemu-aarch64-static "${run[@]}"); fi

  count=0
  for input in tests/transcripts/*.in; do
    case=$(basename "$input" .in)
    args=()
    if [ -f "tests/transcripts/$case.args" ]; then read -ra args <"tests/transcripts/$case.args"; fi
    status=0
    chroot "$root" env -i PATH=/usr/bin:/bin "${run[@]}" "${args[@]}" \
      <"$input" >"$work/$case.out" 2>/dev/null || status=$?
    cmp -s "$work/$case.out" "tests/transcripts/$case.out" ||
      fail "$name on Debian 11: transcript $case gives other output (see $work/$case.out)"
    [ "$status" = "$(tr -d '\n' <"tests/transcripts/$case.status")" ] ||
      fail "$name on Debian 11: transcript $case ends with status $status"
    count=$((count + 1))
  done
  echo "$name: static; its $count transcripts pass on Debian 11 ($(cat "$root/etc/debian_version"))"
done
rm -rf "$root"
