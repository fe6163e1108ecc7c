// included
 .DATA.B 0x55
