// Undecided pseudo-branches hold their long form until the decisions:
// three near ones reserve 9 bytes, take 6, and the section is full, not
// overflowed, with the size the decisions give.
	.SECTION	C, CODE, LOCATE=0x10000
	BRA16	L1
L1:	BRA16	L2
L2:	BRA16	L3
L3:
	.SKIP	65529
	.SECTION	D, CODE, LOCATE=0x20000
	BRA16	M1
M1:
	.SKIP	65535
	NOP
	.END
