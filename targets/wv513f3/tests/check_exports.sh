#!/usr/bin/env bash
# Compares the names a module defines in its dynamic symbol table, in
# byte order, with a list of the names it must export.
#
#   check_exports.sh MODULE LIST
set -u
module=$1
list=$2
got=$(LC_ALL=C nm -D --defined-only "$module" | awk '{ print $NF }') || exit 1
if ! diff <(printf '%s\n' "$got") "$list"; then
  echo "the exports of $module differ from $list"
  exit 1
fi
