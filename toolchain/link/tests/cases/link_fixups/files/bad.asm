	.PROGRAM bad
	.IMPORT	BIG, NEG, Z, W
	.SECTION DAT, CONST
	.DATA.B	BIG		; ERROR(ranges) 122: Value out of range : 0x00000100
	.DATA.B	NEG		; ERROR(ranges) 122: Value out of range : 0xFFFFFF7F
	.DATA.W	W/Z		; ERROR(ranges) 250
	.END
