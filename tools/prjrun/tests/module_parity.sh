#!/bin/bash
# prjrun --module gives the lines and the exit code of the same command
# without it: each row runs both ways on the same fresh copy of the
# examples (one not built yet, one built), with settings made afresh for
# each run and no LUMTRA, as for a user who never started the IDE. Each
# row's line must be there too, so that two roads that fail alike fail.
# The module runs one tool at a time: where that shows (a stop at the
# error level while other sources would run beside), the row says -j 1.
#   module_parity.sh PRJRUN BIN_DIR SOURCE_DIR
set -u
PRJRUN=$1 BIN=$2 SRC=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
unset LUMTRA
export TMP=$WORK PATH=$BIN:/usr/bin:/bin
T=$WORK/t
run() {  # OUT ARGS...: in the examples' copy, with settings of its own
  local out=$1
  shift
  rm -rf "$WORK/config"
  (cd "$T" && XDG_CONFIG_HOME=$WORK/config timeout 60 "$PRJRUN" "$@") > "$out.out" 2> "$out.err"
  echo $? > "$out.rc"
}

# The templates: the examples with a second configuration of the C
# project, one of them built, one with a source the compiler warns of,
# one whose option file cannot be written; beside them the files that are
# none.
mkdir -p "$WORK/fresh"
cp -r "$SRC"/examples/. "$WORK/fresh/"
rm -rf "$WORK/fresh/tests" "$WORK/fresh/c/Debug"
(cd "$WORK/fresh" && XDG_CONFIG_HOME=$WORK/setup "$PRJRUN" config examples.wsp Release --from Debug) ||
  fail "no Release configuration"
mkdir "$WORK/fresh/folder.prj"
sed 's/^CpuSerise=513/CpuSerise=515/' "$WORK/fresh/sumlib.prj" > "$WORK/fresh/alien.prj"
cp -a "$WORK/fresh" "$WORK/built"
cp -a "$WORK/fresh" "$WORK/warn"
printf 'int *warned_p;\nint warned(void) { return warned_p; }\n' >> "$WORK/warn/c/filter.c"
# An option file that cannot be written (a folder stands under its name):
# the Retry/Cancel box a yes answers with Cancel, not with Retry for ever.
cp -a "$WORK/fresh" "$WORK/noopt"
rm -f "$WORK/noopt/c/Debug/OPT/example_c.opc" && mkdir "$WORK/noopt/c/Debug/OPT/example_c.opc"
(cd "$WORK/built" && XDG_CONFIG_HOME=$WORK/setup "$PRJRUN" build examples.wsp > /dev/null) || fail "the built template"

# TEMPLATE | exit | a line of the output | arguments
rows=(
  "fresh|2|E4138W: File not found.|make missing.prj"
  "fresh|2|E4138W: File not found.|make folder.prj"
  "fresh|2|E4132W: The file cannot be read.|make fifo.prj"
  "fresh|2|E4201W: The project file is for another MCU type|make alien.prj"
  "fresh|0|I0203W: This project file is read-only.|make readonly/sumlib.prj"
  "fresh|2|prjrun: example_c.prj has no configuration Nope|--config Nope make examples.wsp"
  "fresh|1|usage: prjrun|--error-level abc make examples.wsp"
  "fresh|1|usage: prjrun|--error-level 9 make examples.wsp"
  "fresh|2|E4138W: File not found.|--project nope.prj make examples.wsp"
  "fresh|0|No errors were detected.|build examples.wsp"
  "fresh|0|No errors were detected.|--echo build examples.wsp"
  "fresh|0|/Release/ABS/example_c.abs|--config Release build examples.wsp"
  "fresh|0|Making the library...|--project example.prj build examples.wsp"
  "fresh|0|filter.c|compile examples.wsp c/filter.c"
  "warn|1|W1151C|build examples.wsp"
  "warn|1|W1151C|-j 1 --error-level 1 build examples.wsp"
  "noopt|255|E4100W: Access denied.|--answer yes make examples.wsp"
  "built|0|An up-to-date load module file exists.|make examples.wsp"
  "built|0|No errors were detected.|--answer yes --project sumlib.prj build examples.wsp"
  "built|0|An up-to-date load module file exists.|make c/example_c.prj"
)
for row in "${rows[@]}"; do
  IFS='|' read -r template want line args <<< "$row"
  # shellcheck disable=SC2206
  words=($args)
  for road in plain module; do
    rm -rf "$T"
    cp -a "$WORK/$template" "$T"
    mkfifo "$T/fifo.prj"
    mkdir "$T/readonly" && cp "$T"/sumlib.* "$T"/sum.asm "$T/readonly/" && chmod a-w "$T/readonly/sumlib.prj"
    if [ $road = plain ]; then run "$WORK/plain" "${words[@]}"; else run "$WORK/module" --module "${words[@]}"; fi
    # The workspace and a project as the close left them (the run's own
    # project choice not kept, every member still listed).
    cat "$T/examples.wsp" > "$WORK/$road.wsp"
    cat "$T/c/example_c.prj" > "$WORK/$road.prj"
  done
  for part in rc out err wsp prj; do
    cmp -s "$WORK/plain.$part" "$WORK/module.$part" ||
      fail "$args: the $part differs: $(diff "$WORK/plain.$part" "$WORK/module.$part" | head -20)"
  done
  [ "$(cat "$WORK/plain.rc")" = "$want" ] || fail "$args: exit $(cat "$WORK/plain.rc"), not $want"
  grep -qF -- "$line" "$WORK/plain.out" "$WORK/plain.err" || fail "$args: no '$line' in $(cat "$WORK"/plain.*)"
  tr -d '\r' < "$WORK/plain.wsp" | grep -qx "ActivePrj=example_c.prj" || fail "$args: the active project changed"
done

[ "$fails" = 0 ] && echo "all passed"
exit $((fails > 0))
