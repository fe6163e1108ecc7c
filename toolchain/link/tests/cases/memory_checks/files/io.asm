; Data in the second I/O area of the KQ5F782.
	.SECTION INIO, DATA
	.RES.B 4
	.END
