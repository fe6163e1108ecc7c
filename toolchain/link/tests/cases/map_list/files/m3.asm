; More data than the RAM area holds.
	.PROGRAM m3
	.SECTION HUGE, DATA
	.RES.B	0x3000
	.END
