; An absolute section that splits the ROM area 0xFF0000-0xFFFFFF in two.
	.SECTION FIXED, CODE, LOCATE=0xFF8000
	.RES.B 0x100
	.END
