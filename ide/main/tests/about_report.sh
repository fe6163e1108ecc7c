#!/usr/bin/env bash
# The version report of a first start on the real modules beside the
# program, line by line against its template (versions, the program's
# folder, the tool root, the current folder and the editor control's
# version and file, which a build without the desktop half lacks, masked).
#
#   about_report.sh HQRUN BIN_DIR TEMPLATE
set -u
hqrun=$1 bin=$2 template=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/hqabout.XXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
cd "$work" || exit 1
unset LUMLANG
XDG_CONFIG_HOME="$work/cfg" "$hqrun" --about > about.out 2>&1 || { echo "hqrun --about: status $?"; cat about.out; exit 1; }
sed -n '/^Z4QN-16 Family/,/^Help file path/p' about.out |
  sed -e 's/V[0-9][0-9]L[0-9][0-9]\(R[0-9][0-9]\)\{0,1\}/V..L../g' -e "s|$bin|@BIN@|g" -e "s|$(dirname "$bin")/lib/|@ROOT@/lib/|g" -e "s|= $work\$|= @CWD@|" \
      -e 's|^ Version      : [0-9]*\.[0-9]*\.[0-9]*\.[0-9]*$| Version      : @CONTROL@|' |
  sed -e '/^ UxoEd$/{n;s|^ File Path    : .*| File Path    : @CONTROL@|;}' > masked.txt
diff -u "$template" masked.txt || exit 1
