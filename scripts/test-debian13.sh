#!/usr/bin/env bash
# The README's two commands on Debian 13 (trixie) with its own Firebird 4.0
# packages, as a new user there runs them: a Debian 13 root made by
# debootstrap from the Debian mirror in /var/tmp/ptbr-debian13-<this tree's
# hash>/root (debootstrap cannot make one under a path holding a space; kept
# for the next run, made again after a week), this source tree copied into it,
# into a folder whose name holds a space and a 'ç' as a new user's may
# ("/work/instalação teste/ptbr_udf", no locale set), and scripts/demo.sh
# and scripts/test.sh run in it under chroot, with /proc, /dev/pts and
# /dev/shm bound in for the time of the run only. Needs root.
# PTBR_DEBIAN_MIRROR changes the mirror. The Windows trees of
# PTBR_FIREBIRD_WINDOWS_HOSTS (tarballs with their SHA256SUMS, or trees) are
# copied in beside the tree, and its test.sh runs the SQL suite in them under
# Debian 13's Wine, from that folder.
#
#   scripts/test-debian13.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "test-debian13: chroot needs root" >&2; exit 1; }
scripts/install-deps.sh build debootstrap
mirror=${PTBR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=/var/tmp/ptbr-debian13-$(printf '%s' "$PWD" | sha256sum | cut -c1-12)
root=$base/root
mounts=(proc dev/pts dev/shm)
unmount() {
  local m
  for m in "${mounts[@]}"; do ! mountpoint -q "$root/$m" || umount "$root/$m"; done
}
trap unmount EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
unmount
if [ ! -f "$base/made" ] || [ -n "$(find "$base/made" -mtime +7)" ]; then
  rm -rf "$base" && mkdir -p "$base"
  start=$(date +%s)
  debootstrap --variant=minbase trixie "$root" "$mirror" >"$base/debootstrap.log" 2>&1 ||
    { tail -20 "$base/debootstrap.log"; echo "FAILED: debootstrap trixie from $mirror"; exit 1; }
  echo "a Debian 13 root made by debootstrap in $(($(date +%s) - start)) s"
  touch "$base/made"
fi
for m in "${mounts[@]}"; do mount --bind "/$m" "$root/$m"; done
cp /etc/resolv.conf "$root/etc/resolv.conf"
tree="/work/instalação teste/ptbr_udf"
rm -rf "$root/work" && mkdir -p "$root$tree"
tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$root$tree"
windows_hosts=""
if [ -n "${PTBR_FIREBIRD_WINDOWS_HOSTS:-}" ]; then
  mkdir -p "$root$tree/../firebird-windows"
  IFS=: read -r -a given <<<"$PTBR_FIREBIRD_WINDOWS_HOSTS"
  for host in "${given[@]}"; do
    if [ -f "$host" ]; then
      cp "$host" "$(dirname "$host")/SHA256SUMS" "$root$tree/../firebird-windows/"
    else
      cp -a "$host" "$root$tree/../firebird-windows/"
    fi
    windows_hosts=${windows_hosts:+$windows_hosts:}$(dirname "$tree")/firebird-windows/$(basename "$host")
  done
fi
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    ${PTBR_FUZZ_SECONDS:+PTBR_FUZZ_SECONDS=$PTBR_FUZZ_SECONDS} \
    ${windows_hosts:+PTBR_FIREBIRD_WINDOWS_HOSTS="$windows_hosts"} \
    bash -c "cd '$tree' && $1"
}
in_root scripts/demo.sh
in_root scripts/test.sh
# Passed: the copy of the tree and its builds removed (the root stays).
rm -rf "$root/work"
echo "Debian 13: demo.sh and test.sh pass with its own Firebird"
