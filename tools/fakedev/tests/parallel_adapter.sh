#!/usr/bin/env bash
# The parallel-port adapter through Wd513e2 against the stand-in's
# adapter (fakeice --prl-port): the adapter named and recent enough, each
# packet taken whole and confirmed by the poll; an adapter too old; a
# port that is not there.
#
#   parallel_adapter.sh BIN_DIR TEST_BIN_DIR
set -u
bin=$1 tests=$2
. "$(dirname "$0")/stand_in.sh" m513_prl
mkdir prl
export M513_PRL_SIM=$work/prl
fail=0
# run OUT ARGS...: the calls against a stand-in with ARGS.
run() {
  local out=$1
  shift
  launch addr "$tests/fakeice" pty --model e2 --sim Wv513f3 --idle 120000 --log log "$@"
  local write="call WvdiPrlWriteMem {0x1000} 0 2 {1,2} 0"
  timeout 120 "$bin/simrun" Wd513e2 -c "device rs $addr 115200; chip 70; session open; call WvdiPrlCheckAdapter; call WvdiPrlInit 0; $write; $write; $write; call WvdiPrlClose; device close" > $out
  stop_stand_in
}
expect() {
  grep -q "^$2" $1 || { echo "$1: no line $2"; cat $1; fail=1; }
}

run good.out --prl-port prl/lpt1
expect good.out 'WvdiPrlCheckAdapter() = 0 err=\[\]'
expect good.out 'WvdiPrlInit(0) = 0 err=\[\]'
[ "$(grep -c '^WvdiPrlWriteMem(.*) = 0 err=\[\]' good.out)" -eq 3 ] || { echo "the writes"; cat good.out; fail=1; }
[ "$(grep '^prl-packet' log | paste -sd' ')" = "prl-packet 10 ok prl-packet 00 ok prl-packet 01 ok" ] ||
  { echo "the packets the adapter took:"; grep prl log; fail=1; }

run old.out --prl-port prl/lpt1 --adapter-version 0.00
expect old.out 'WvdiPrlCheckAdapter() = -1 err=\[1539\]'

run none.out
expect none.out 'WvdiPrlInit(0) = 1537 err=\[\]'
exit $fail
