// With unpacked data the back end pads in front of the data, and the
// listing shows the padding as an alignment before the data's line.
 .SECTION D, DATA, ALIGN=4
 .DATA.B 1
W: .DATA.W 2
 .DATA.B 1
 .DATA.L 3
 .DATA.B 1
L:
 .FDATA.S 1.0
 .END
