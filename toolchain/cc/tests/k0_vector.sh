# The ccores arguments the compiler driver passes for a chip at
# optimisation level 0 with no other option, in the driver's order
# (the per-source arguments, file names and -o, come after them).
# Sourced by the tests (bash):
#   . k0_vector.sh
#   k0_vector LIBDIR CHIP      fills the array K0_ARGS, sets K0_FAMILY
#                              and K0_SERIES; status 1 for a chip the
#                              CPU information does not hold
# LIBDIR is the tool root's lib/513 (513.csv, qcc513_a.msg).

# The family code of a chip from the family column of its row.
k0_family_code() {
  local chip=$1 family=$2
  case $family in
    RQN16L) case $chip in *A | *a) echo 2 ;; *) echo 1 ;; esac ;;
    RQN16) echo 3 ;;
    RQN16H) echo 4 ;;
    RQN16F) echo 5 ;;
    RQN16LX)
      case $chip in
        KQ51337L | KQ51337LS | KQ51338L | KQ51338LS | KQ51339 | KQ51339S | KQ5F338L | KQ5F338LS | KQ5F339 | KQ5F339S)
          echo 6 ;;
        *)
          # The first digit after the first four characters.
          local digit
          digit=$(printf '%s' "${chip:4}" | tr -cd '0-9' | cut -c1)
          case $digit in 3 | 4 | 8 | 9 | 0) echo 9 ;; *) echo 6 ;; esac ;;
      esac ;;
    RQN16FX) echo 11 ;;
    *) return 1 ;;
  esac
}

k0_vector() {
  local libdir=$1 chip
  chip=$(printf '%s' "$2" | tr '[:lower:]' '[:upper:]')
  local family
  family=$(awk -F, -v chip="$chip" 'NR > 1 && toupper($1) == chip { print $2; exit }' "$libdir/513.csv")
  [ -n "$family" ] || return 1
  local code
  code=$(k0_family_code "$chip" "$family") || return 1
  K0_FAMILY=$code
  K0_ARGS=()
  # Step 2: the family's series (and the chip-bug words of code 1) and
  # the built-in multiplies.
  local series lib_series
  case $code in
    1) K0_ARGS+=(-zbe=513chipbug -zbe=513series=kq51200); lib_series=513 ;;
    2) K0_ARGS+=(-zbe=513series=kq51200); lib_series=513 ;;
    3 | 4) K0_ARGS+=(-zbe=513series=kq51300); lib_series=513 ;;
    5) K0_ARGS+=(-zbe=513series=kq51050); lib_series=482 ;;
    6) K0_ARGS+=(-zbe=513series=kq51300); lib_series=486 ;;
    9 | 11) K0_ARGS+=(-zbe=513series=kq51100); lib_series=487 ;;
  esac
  case $code in 5 | 9 | 11) K0_ARGS+=(-zfe=Fbuiltin-signed-multiple) ;; esac
  K0_ARGS+=(-zfe=Fbuiltin-unsigned-multiple)
  case ${K0_ARGS[0]} in
    -zbe=513series=kq51050) series=0 ;;
    -zbe=513series=kq51100) series=1 ;;
    *) series=2 ;;
  esac
  # 513series=kq51200 is neither of the others: the code generator's
  # default series 2.
  K0_SERIES=$series
  # Step 6: the 16FX chips.
  [ "$code" = 11 ] && K0_ARGS+=(-zbe=513insert_nop_for_16fx)
  # Steps 8-10: language mode A, -O, no model, Shift-JIS.
  K0_ARGS+=(-Xa -O -zfe=Fkanji-sjis)
  # Step 12: the library of the series for the small model.
  K0_ARGS+=("-zbe=lib=lib${lib_series}s.lib")
  # Step 15: the level.
  K0_ARGS+=(-K0)
  # Step 17.
  K0_ARGS+=(-zmpa=Ano_code_hoisting)
  # Step 20: the compiler's message file (the driver quotes it).
  K0_ARGS+=("-zfe=Mb$libdir/qcc513_a.msg")
  # Step 23: below level 2 without @CHGLOOP.
  K0_ARGS+=(-Kloopcond)
  # Steps 26 and 27.
  K0_ARGS+=(-zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op
    -zfe=Fno-mask-to-conv)
  # Step 30: the initialisation table without -Xinittbl.
  K0_ARGS+=(-zbe=513init)
  # Step 31.
  K0_ARGS+=(-zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000)
  # Step 35: the table size not given counts as 4.
  K0_ARGS+=(-zfe=C4)
  # Step 36: level 0.
  K0_ARGS+=(-zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no)
}
