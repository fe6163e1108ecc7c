; A group of two sections and a smaller section for the same entry.
	.SECTION G1, CODE
	.RES.B 0x10
	.SECTION G2, CODE
	.RES.B 0x10
	.SECTION X, CODE
	.RES.B 0x18
	.END
