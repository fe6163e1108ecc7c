; More data than the RAM area holds, and a value -df gives.
	.PROGRAM m3
	.IMPORT	EXTRA
	.SECTION HUGE, DATA
	.DATA.W	EXTRA
	.RES.B	0x3000
	.END
