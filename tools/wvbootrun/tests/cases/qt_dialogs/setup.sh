# The images of the series folder: the common part 2.8.3 and the monitor
# 1.2.0 at their headers, one configuration image with a fixed time.
. "$MONTEST_TESTS/srec.sh"
d=root/lib/513
srec 2 230000 434D4E98000208030000000000000000 > $d/cmn9800.mhx
srec 2 230000 4D4F4E03200102000000000000000000 > $d/mon320.mhx
head -c 1001 /dev/zero > $d/fpga_a.bin
touch -d '2020-01-02 03:04:05 UTC' $d/fpga_a.bin
