#!/usr/bin/env bash
# Runs a command of the README on a fresh machine: a minimal Debian bookworm
# root with nothing else installed, holding a clean clone of this checkout's
# HEAD. A package that setup forgets shows there, whatever this machine has.
#   tools/fresh_root.sh ROOT [COMMAND...]    (as root; COMMAND: scripts/test)
# ROOT is made when it does not exist yet and used again as it is when it
# does, so that `tools/fresh_root.sh ROOT scripts/run` can follow a test run;
# it is left behind to be looked at (rm -rf it when done). The root reaches
# the Debian archive this machine's apt uses, with the same settings. The
# command runs as root with an empty environment, no locale among it, as on a
# fresh machine; with DISPLAY set, the X display is passed in, so that the
# program shows on it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: tools/fresh_root.sh ROOT [COMMAND...]" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "tools/fresh_root.sh makes and enters a root: run it as root" >&2; exit 2; }
root=$(realpath -m "$1")
shift
[ $# -ge 1 ] || set -- scripts/test

if [ ! -e "$root/.made" ]; then
  "$here/scripts/setup" bench
  # The Debian archive as this machine's apt reaches it: its bookworm suites
  # and the Acquire settings that reach them (proxies, a snapshot's dates).
  suites=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
    awk '$2 ~ /^bookworm/' | sort -u)
  mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$suites")
  [ -n "$mirror" ] || { echo "this machine's apt knows no archive of bookworm" >&2; exit 1; }
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
  awk '{ print "deb " $1 " " $2 " " $3 }' <<<"$suites" >"$root/etc/apt/sources.list"
  apt-config dump Acquire | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy)' \
    >"$root/etc/apt/apt.conf.d/00host-acquire" || true
  mkdir -p "$root/work"
  git clone --quiet "$here" "$root/work/tessaline"
  touch "$root/.made"
fi

x_args=()
if [ -n "${DISPLAY:-}" ]; then
  x_args=(DISPLAY="$DISPLAY")
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    cp "$XAUTHORITY" "$root/root/.Xauthority"
    x_args+=(XAUTHORITY=/root/.Xauthority)
  fi
fi
# The mounts live in a namespace of their own and go with it.
unshare --mount --propagation private -- bash -euo pipefail -c '
  root=$1
  shift
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/tmp"
  if [ -d /tmp/.X11-unix ]; then
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  fi
  exec chroot "$root" "$@"
' fresh-root "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${x_args[@]}" \
  bash -c 'cd /work/tessaline && exec "$@"' command "$@"
