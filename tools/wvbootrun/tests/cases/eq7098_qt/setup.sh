head -c 10 /dev/zero > root/lib/742/fpga_qt.bin
