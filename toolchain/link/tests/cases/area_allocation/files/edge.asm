; One byte, for an area that begins on the last byte of FIXED.
	.SECTION ONE, CODE, ALIGN=1
	.RES.B 1
	.END
