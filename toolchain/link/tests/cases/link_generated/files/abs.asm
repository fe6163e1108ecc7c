; Absolute sections around the register banks: LOW ends just below bank 0,
; HIGH begins just after bank 3, MID lies in bank 2, TOP in bank 31.
	.PROGRAM abs
	.SECTION LOW, DATA, LOCATE=0x17C
	.RES.B 4
	.SECTION MID, DATA, LOCATE=0x1A0
	.RES.B 4
	.SECTION HIGH, DATA, LOCATE=0x1C0
	.RES.B 4
	.SECTION TOP, DATA, LOCATE=0x37C
	.RES.B 4
	.END
