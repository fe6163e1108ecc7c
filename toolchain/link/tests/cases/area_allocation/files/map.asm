; Sections that no option places, for the free map of the KQ5F782.
	.SECTION BIG, DATA
	.RES.B 0x7900
	.SECTION SMALL, DATA
	.RES.B 0x10
	.SECTION TABLE, CONST
	.DATA.B 1, 2, 3
	.SECTION PROG, CODE
	.DATA.B 0, 0
	.END
