#!/usr/bin/env bash
# The set-up of `make` and .ci/run: installs the packages of tools/packages
# that this machine lacks, when this user can (root, or sudo without a
# password); otherwise, or when the installation fails, says once which
# packages are missing and what is lost, and goes on: a build tool got
# elsewhere than from a package may well be there all the same, and the
# configuration says so if it is not.
#
#   setup.sh [--no-install]
#
# --no-install (INSTALL=no of the Makefile) only reports.
set -u
here=$(cd "$(dirname "$0")" && pwd)
list=$here/packages
install=yes
[ "${1:-}" = "--no-install" ] && install=no

# "use|packages|what is lost" for each line of the list.
uses=$(sed -n 's/^\([a-z0-9_-]*\): *\(.*[^ ]\) *: *\(.*\)$/\1|\2|\3/p' "$list")
[ -n "$uses" ] || { echo "setup: $list holds no packages"; exit 1; }

if ! command -v dpkg-query > /dev/null; then
  echo "setup: not a Debian system; the build needs $(sed -n 's/^build|\([^|]*\)|.*/\1/p' <<< "$uses")," \
    "and the tests use what tools/packages lists"
  exit 0
fi

# What one call of dpkg-query says is installed (a call per package would
# make an up-to-date machine wait).
query() {
  # shellcheck disable=SC2046
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' $(cut -d'|' -f2 <<< "$uses") 2> /dev/null |
    awk '$2 ~ /^ii/ { print $1 }')
}
query
missing_of() {
  local p out=""
  for p in $1; do
    grep -qxF "$p" <<< "$installed" || out="$out $p"
  done
  echo "${out# }"
}
missing=""
while IFS='|' read -r _ packages _; do
  m=$(missing_of "$packages")
  [ -z "$m" ] || missing="$missing $m"
done <<< "$uses"
missing=${missing# }
[ -n "$missing" ] || exit 0

run=()
can=no
if [ "$install" = yes ]; then
  if [ "$(id -u)" -eq 0 ]; then
    can=yes
  elif command -v sudo > /dev/null && sudo -n true 2> /dev/null; then
    can=yes run=(sudo)
  fi
fi
if [ "$can" = yes ]; then
  echo "setup: installing $missing"
  # shellcheck disable=SC2086
  if "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing > /dev/null; then
    exit 0
  fi
  echo "setup: the installation failed"
  query
fi

# What is still missing, a line a use.
while IFS='|' read -r _ packages lost; do
  m=$(missing_of "$packages")
  [ -z "$m" ] || echo "setup: missing $m: $lost"
done <<< "$uses"
if [ "$can" = no ] && [ "$install" = yes ]; then
  echo "setup: as root (or with sudo) this set-up installs them: apt-get install $missing"
fi
exit 0
