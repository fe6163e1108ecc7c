# The images of the series folder, the common part's cut in the middle of
# its record: the load refuses it before the flash is erased.
. "$MONTEST_TESTS/srec.sh"
d=root/lib/513
srec 2 230000 434D4E98000208030000000000000000 | head -c 21 > $d/cmn9800.mhx
srec 2 230000 4D4F4E03200102000000000000000000 > $d/mon320.mhx
head -c 1001 /dev/zero > $d/fpga_a.bin
touch -d '2020-01-02 03:04:05 UTC' $d/fpga_a.bin
