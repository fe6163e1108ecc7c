; Sections for the best fit, named in the -sc entry smallest first.
	.SECTION D1, CODE
	.RES.B 0x50
	.SECTION C2, CODE, ALIGN=2
	.RES.B 0x7E00
	.SECTION B4, CODE, ALIGN=4
	.RES.B 0x100
	.SECTION A4, CODE, ALIGN=4
	.RES.B 0x7000
	.SECTION PG, CODE, ALIGN=256
	.RES.B 0x80
	.END
