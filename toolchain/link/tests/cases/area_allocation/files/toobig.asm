; One section too big for every RAM area, one too big for the area named.
	.SECTION ZERO, DATA, LOCATE=0
	.RES.B 2
	.SECTION HUGE, DATA
	.RES.B 0x9000
	.SECTION WIDE, DATA
	.RES.B 0x7900
	.END
