#!/usr/bin/env bash
# The golden disassembly corpus, both ways: each corpus file is assembled
# once for its chip and every noted line must come out as its `; =>`
# bytes (in the listing and in the object, whose every byte must belong
# to a noted line); then those bytes are disassembled by the fast
# simulator module through simrun, batched, and must give the line's
# `; DASM:` text with the length of the bytes.
#
#   check_corpus.sh BUILD CORPUS...
#
# A corpus file names its chip and the chip code it stands for in its
# header (`; CHIP: KQ51548` and `; CODE: 66`). A line reads
#
#   <statement> ; => <bytes> ; DASM: <text> [; DISAGREE: <reason>]
#
# where `|` in the bytes and ` | ` in the text split a line that makes
# several instructions. A line marked DISAGREE is one where the tools
# differ from each other (the reason says how): its failing checks are
# printed as expected differences, and a mark whose line no longer
# differs fails, so that the mark goes once a side is mended.
# Exit 0 when all holds, 1 on a failure (a simrun without its dasm
# command is one: the texts would go unchecked).
set -u
build=$(cd "$1" && pwd)
shift
qasm=$build/bin/qasm513s
simrun=$build/bin/simrun
omfdump=$build/tests/omfdump
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/m513_dasm_corpus.XXXXXX")
trap '[ -n "${KEEP-}" ] || rm -rf "$work"' EXIT

fail=0

# The tools run in a clean environment of their own (no option or
# include variables from outside); the sanitizer build's settings pass.
clean_env=(PATH="$PATH" HOME="$work" TMP="$work" TZ=UTC)
for v in ASAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!v-}" ] && clean_env+=("$v=${!v}")
done

# WvdiEnvSetChip's argument for a chip code.
chip_argument() {
  case $1 in
    68) echo 0 ;; 70) echo 1 ;; 64) echo 2 ;; 66) echo 4 ;; 80) echo 5 ;;
    *) return 1 ;;
  esac
}

for corpus in "$@"; do
  name=$(basename "$corpus" .asm)
  dir=$work/$name
  mkdir -p "$dir"
  chip=$(sed -n 's/^; CHIP: *\([^ ]*\).*/\1/p' "$corpus" | head -1)
  code=$(sed -n 's/^; CODE: *\([0-9]*\).*/\1/p' "$corpus" | head -1)
  if [ -z "$chip" ] || ! arg=$(chip_argument "$code"); then
    echo "FAIL $name: the header names no chip or no known chip code"
    fail=1
    continue
  fi
  here=$(dirname "$corpus")
  cp "$corpus" "$dir/"
  # The parts a corpus file includes, read beside it.
  sources=("$dir/$name.asm")
  for inc in $(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$corpus"); do
    cp "$here/$inc" "$dir/"
    sources+=("$dir/$inc")
  done
  if ! (cd "$dir" && env -i "${clean_env[@]}" "$qasm" -cpu "$chip" -l -lsline ON "$name.asm" > asm.out 2>&1); then
    echo "FAIL $name: qasm513s -cpu $chip did not end with 0"
    cat "$dir/asm.out"
    fail=1
    continue
  fi

  if ! "$omfdump" "$dir/$name.obj" > "$dir/obj.dump" 2>&1; then
    echo "FAIL $name: omfdump cannot read the object"
    head -5 "$dir/obj.dump"
    fail=1
    continue
  fi

  # The bytes: the listing gives each source line's location and bytes
  # (statements the assembler inserts for a line follow it without a line
  # number of their own), the object the bytes the linker reads; both must
  # be the notes', and every byte of the object must belong to a noted
  # line. The plan gets one row an instruction: line, address, bytes,
  # text, mark, and whether the bytes differed.
  awk -v name="$name" -v plan="$dir/plan" '
    function hexval(s,  i, v) { v = 0; s = toupper(s); sub(/^0X/, "", s)
      for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1
      return v }
    function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
    function where(k) { return name "/" k }
    FNR == 1 { file++; src = FILENAME; sub(/.*\//, "", src) }
    file == 1 {
      # A change of file shows as its name in angle brackets.
      if ($0 ~ /^<[^>]+> +=+/) { cur = substr($1, 2, length($1) - 2); next }
      if (match($0, /\( *[0-9]+\) /)) {
        s = substr($0, RSTART + 1, RLENGTH - 3); gsub(/ /, "", s); line = cur ":" (s + 0)
        if ($0 !~ /^[^ ]+ +[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F] [0-9A-F]+ /) next
      } else if ($0 !~ /^[^ ]+ +[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F] [0-9A-F]+ +O /) next
      if (!(line in start)) start[line] = hexval($2)
      bytes[line] = bytes[line] $3
      next
    }
    file == 2 {
      # The image: section starts, then the data lines of the text
      # records, each headed by its offset in the block'"'"'s section.
      if ($1 == "start" && $2 == "address:") section_start = hexval($3)
      else if ($1 == "name" && $2 == "(section") { s = $3; sub(/\).*/, "", s); base[s] = section_start }
      else if ($1 == "section" && $2 == "number:") current = base[$3]
      else if ($0 ~ /^    0x[0-9A-Fa-f]+: /) {
        at = current + hexval(substr($1, 1, length($1) - 1))
        for (i = 2; i <= NF; i++) { image[at + i - 2] = $i; held++ }
      }
      next
    }
    {
      n = src ":" FNR; text = $0
      mark = ""
      if ((i = index(text, "; DISAGREE:")) > 0) { mark = trim(substr(text, i + 11)); text = substr(text, 1, i - 1) }
      want = ""; dasm = ""
      if ((i = index(text, "; DASM:")) > 0) { dasm = substr(text, i + 7); text = substr(text, 1, i - 1)
        sub(/^ /, "", dasm); sub(/[ \t]+$/, "", dasm) }
      if ((i = index(text, "; =>")) > 0) { want = trim(substr(text, i + 4)) }
      if (want == "") {
        if (n in bytes) { printf "FAIL %s: bytes %s without a note\n", where(n), bytes[n]; bad = 1 }
        next
      }
      noted++
      w = want; gsub(/[ |]/, "", w)
      if (!(n in start)) { printf "FAIL %s: the listing gives no location\n", where(n); bad = 1; next }
      addr = start[n]
      listed = bytes[n]; held_here = ""
      for (k = 0; k < length(w) / 2; k++) {
        held_here = held_here ((addr + k) in image ? image[addr + k] : "--")
        covered[addr + k] = 1
      }
      why = ""
      if (listed != w) why = why ", listed " (listed == "" ? "nothing" : listed)
      if (held_here != w) why = why ", the object holds " held_here
      if (why != "") {
        if (mark != "") { printf "expected difference %s: corpus %s%s (%s)\n", where(n), w, why, mark; differs[n] = 1 }
        else { printf "FAIL %s: the note %s%s\n", where(n), w, why; bad = 1 }
      }
      if (dasm == "") { printf "FAIL %s: bytes without a DASM text\n", where(n); bad = 1; next }
      nseg = split(want, seg, /\|/); ntext = split(dasm, txt, / \| /)
      if (nseg != ntext) { printf "FAIL %s: %d instructions in the bytes, %d texts\n", where(n), nseg, ntext; bad = 1; next }
      for (k = 1; k <= nseg; k++) {
        b = trim(seg[k]); c = split(b, parts, / +/)
        printf "%s\t%06X\t%s\t%s\t%s\t%d\n", n, addr, b, txt[k], mark, (n in differs) > plan
        addr += c
      }
    }
    END {
      if (noted == 0) { printf "FAIL %s: no noted lines\n", name; bad = 1 }
      if (held == 0) { printf "FAIL %s: the object holds no bytes\n", name; bad = 1 }
      for (a in image) if (!(a in covered)) { printf "FAIL %s: object byte %s at %06X belongs to no noted line\n", name, image[a], a; bad = 1 }
      exit bad
    }' "$dir/$name.lst" "$dir/obj.dump" "${sources[@]}" || fail=1
  [ -s "$dir/plan" ] || continue

  # The texts: one simrun run for the whole file.
  {
    echo "session open"
    echo "chip $arg"
    echo "call WvdiEnvGetChip"
    cut -f2,3 "$dir/plan" | sed 's/\t/ /; s/^/dasm /'
    echo "session close"
  } > "$dir/commands"
  env -i "${clean_env[@]}" "$simrun" Wv513f3 "$dir/commands" > "$dir/dasm.out" 2>&1
  if grep -q '^? unknown command: dasm' "$dir/dasm.out"; then
    echo "FAIL $name: simrun has no dasm command, so the texts cannot be checked"
    fail=1
    continue
  fi
  if ! grep -q "^WvdiEnvGetChip() = $code " "$dir/dasm.out"; then
    echo "FAIL $name: the module does not report chip code $code"
    head -5 "$dir/dasm.out"
    fail=1
    continue
  fi
  awk -F '\t' -v name="$name" '
    FNR == 1 { file++ }
    file == 1 { row++; line[row] = $1; addr[row] = $2; nbytes[row] = split($3, x, / +/); text[row] = $4
      mark[row] = $5; differs[$1] = differs[$1] || $6; next }
    /^dasm / {
      got++
      if (!match($0, /^dasm [0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F] = -?[0-9]+ len=-?[0-9]+ "/)) { printf "FAIL %s: result line %s\n", name, $0; bad = 1; next }
      split(substr($0, 1, RLENGTH), head, / +/)
      rest = substr($0, RLENGTH + 1); q = rindex_quote(rest)
      t = substr(rest, 1, q - 1); err = substr(rest, q + 2)
      n = line[got]; why = ""
      if (head[2] != addr[got]) why = why " address " head[2] " for " addr[got]
      if (head[4] != 0) why = why " result " head[4]
      if (head[5] != "len=" nbytes[got]) why = why " " head[5] " for " nbytes[got] " bytes"
      if (t != text[got]) why = why " text \"" t "\" for \"" text[got] "\""
      if (err != "err=[]") why = why " " err
      if (why != "") {
        if (mark[got] != "") { printf "expected difference %s:%s (%s)\n", name "/" n, why, mark[got]; differs[n] = 1 }
        else { printf "FAIL %s at %s:%s\n", name "/" n, addr[got], why; bad = 1 }
      }
      next
    }
    function rindex_quote(s,  i) { for (i = length(s); i > 0; i--) if (substr(s, i, 1) == "\"") return i; return 0 }
    END {
      if (got != row) { printf "FAIL %s: %d dasm results for %d instructions\n", name, got, row; bad = 1 }
      for (r = 1; r <= row; r++)
        if (mark[r] != "" && !differs[line[r]] && !(line[r] in told)) {
          told[line[r]] = 1
          printf "FAIL %s: marked DISAGREE but both sides agree now; drop the mark\n", name "/" line[r]; bad = 1
        }
      exit bad
    }' "$dir/plan" "$dir/dasm.out" || fail=1
done

[ $fail -ne 0 ] && exit 1
exit 0
