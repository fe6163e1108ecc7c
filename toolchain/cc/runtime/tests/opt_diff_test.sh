#!/usr/bin/env bash
# The oracle itself, on a stand-in for ccrun whose program prints other
# text at -O 3 and ends otherwise under the full -K4 vector: both are
# named with both outputs; agreeing runs pass.
#   opt_diff_test.sh OPT_DIFF
set -u
opt_diff=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/opt_diff_test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cat > "$work/ccrun" << 'FAKE'
#!/usr/bin/env bash
case " $* " in
  *" -O 3 prog.c "*) echo "level three"; exit 0 ;;
  *" -O 4 -U "*) echo "same text"; exit 5 ;;
esac
echo "same text"
FAKE
chmod +x "$work/ccrun"
fail=0
bash "$opt_diff" "$work/ccrun" prog prog.c > "$work/out" 2>&1 && { echo "the differences passed"; fail=1; }
grep -q '^prog at -O3: exit status 0 and this output, where -K0 ends with 0:$' "$work/out" || { echo "no -O3 line"; fail=1; }
grep -q '^level three$' "$work/out" || { echo "-O3's output not shown"; fail=1; }
grep -q '^prog at full-K4: exit status 5' "$work/out" || { echo "no full-K4 line"; fail=1; }
grep -q -- '-O1\|-O2\|full-K3' "$work/out" && { echo "an agreeing variant named"; fail=1; }
[ "$fail" = 0 ] || cat "$work/out"
sed -i '/level three/d; /exit 5/d' "$work/ccrun"
bash "$opt_diff" "$work/ccrun" prog prog.c > "$work/out" 2>&1 || { echo "agreeing runs failed:"; cat "$work/out"; fail=1; }
exit $fail
