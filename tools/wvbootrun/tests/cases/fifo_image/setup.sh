# The images of the series folder, the common part a FIFO that nobody
# writes: the check refuses it at once, before the flash is erased,
# rather than waiting in its open.
. "$MONTEST_TESTS/srec.sh"
d=root/lib/513
mkfifo $d/cmn9800.mhx
srec 2 230000 4D4F4E03200102000000000000000000 > $d/mon320.mhx
head -c 1001 /dev/zero > $d/fpga_a.bin
touch -d '2020-01-02 03:04:05 UTC' $d/fpga_a.bin
