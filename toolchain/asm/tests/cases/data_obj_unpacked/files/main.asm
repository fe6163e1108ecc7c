// Without packing each data element starts at a multiple of its size
// (at most 4): the padding is a gap before it, so the element starts a
// text record of its own. Strings and bits are never aligned. The word
// field of a structure is aligned in the body (HI is 2) and in the
// instance.
 .SECTION D1, DATA, ALIGN=4
 .DATA.B 1
 .DATA.W 0x0202
 .DATA.B 3
 .DATA.L 0x04040404
 .DATA.B 5
 .DATA.E 0x060606
 .SDATA "s"
 .FDATA.D 1.0
 .DATA.B 7
 .BIT 1
 .DATAB.W 2, 0x0808
 .DATA.B 9
 .RES.W 1
PAIR .STRUCT
LO: .DATA.B 0x0B
HI: .DATA.W 0x0C0C
PAIR .ENDS
 PAIR <, 0x0D0D>
 .DATA.B LO, HI
 .END
