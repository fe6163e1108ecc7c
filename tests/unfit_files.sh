# Sourced by the tests of the programs' readers of a user's files: each
# file in turn is replaced by what no reader may take for it (a link to
# /dev/zero, a FIFO without a writer, a folder, a file of 100 MB: a hole,
# made in no time) and the program run on it under 300 MB of address space
# (a desktop program 1 GB: its toolkit's libraries, fonts and threads take
# a few hundred of their own) and 5 seconds. It must refuse at once: end in time with the status
# expected, its output holding the message expected, and nothing written
# in the file's folder (no file made, changed or removed there).
#
#   unfit NAME FILE STATUS TEXT COMMAND...
#       runs COMMAND (in the file's folder) once per kind; STATUS is the
#       exit status wanted ("nonzero" for any but 0), TEXT a fixed string
#       of its output (%s stands for the file's path); unfit_folder_text,
#       when set, is the one wanted of a folder instead. FILE is put back
#       as it was after the last kind.
# Sets fail=1 at a fault and says what it was.
unfit_kinds="zero fifo folder large"

# The entries of the folder itself (what a program keeps below it, its
# option or settings folders, is its own), each file with its size and time.
unfit_snapshot() {  # FOLDER
  find "$1" -mindepth 1 -maxdepth 1 \( -type d -printf '%P/\n' \) -o -printf '%P %y %s %T@\n' 2> /dev/null |
    LC_ALL=C sort
}

unfit() {
  local name=$1 file=$2 want=$3 text=$4
  shift 4
  local folder saved kind before after status started took out bound=${unfit_address_space:-300000}
  # The address sanitizer reserves terabytes of address space for its
  # shadow at the start: a program built with it runs unbounded, and the
  # memory bound holds in the ordinary tree.
  grep -qa __asan_init "$1" 2> /dev/null && bound=unlimited
  folder=$(dirname "$file")
  saved=$(mktemp "${TMPDIR:-/tmp}/unfit.XXXXXX")
  cp -p "$file" "$saved" 2> /dev/null || : > "$saved"
  for kind in $unfit_kinds; do
    rm -rf "$file"
    case $kind in
      zero) ln -s /dev/zero "$file" ;;
      fifo) mkfifo "$file" ;;
      folder) mkdir "$file" ;;
      large) printf '[' > "$file" && truncate -s 100M "$file" ;;
    esac
    before=$(unfit_snapshot "$folder")
    out=$(mktemp "${TMPDIR:-/tmp}/unfit_out.XXXXXX")
    started=$(date +%s%N)
    (cd "$folder" && ulimit -v "$bound" && exec timeout -k 1 5 "$@") > "$out" 2>&1
    status=$?
    took=$((($(date +%s%N) - started) / 1000000))
    after=$(unfit_snapshot "$folder")
    if [ "$status" = 124 ] || [ "$status" = 137 ] || [ "$took" -ge 5000 ]; then
      echo "$name, $kind: not refused within 5 s"
      fail=1
    elif { [ "$want" = nonzero ] && [ "$status" = 0 ]; } || { [ "$want" != nonzero ] && [ "$status" != "$want" ]; }; then
      echo "$name, $kind: exit $status, not $want"
      fail=1
    fi
    local wanted=$text
    [ "$kind" = folder ] && [ -n "${unfit_folder_text:-}" ] && wanted=$unfit_folder_text
    wanted=${wanted//%s/$file}
    if ! grep -qF -- "$wanted" "$out"; then
      echo "$name, $kind: no \"$wanted\" in:"
      cat "$out"
      fail=1
    fi
    if [ "$before" != "$after" ]; then
      echo "$name, $kind: the folder changed:"
      diff <(echo "$before") <(echo "$after")
      fail=1
    fi
    rm -f "$out"
  done
  rm -rf "$file"
  cp -p "$saved" "$file"
  rm -f "$saved"
}

# A desktop program run for unfit: offscreen, with private settings, and a
# UI script that answers nothing, so that the box it shows on a refused
# file is printed ("unanswered message box: TEXT") and ends it with 70:
# the program was still running and showing the message.
unfit_desktop() {  # WORK: the scratch folder
  # Every thread that allocates would reserve an arena of 64 MB of its own.
  unfit_address_space=1000000
  export MALLOC_ARENA_MAX=2
  mkdir -p "$1/run" && chmod 700 "$1/run"
  export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$1/run" XDG_CONFIG_HOME="$1/cfg" M513_UI_SCRIPT="$1/unanswered.txt"
  printf 'wait 5000\nquit\n' > "$M513_UI_SCRIPT"
}
