; Sections for the placement checks: code, data, an I/O port, a data
; section to be copied, and one of a single byte.
	.SECTION PROG, CODE
	.DATA.B 0, 0
	.SECTION VARS, DATA
	.RES.B 4
	.SECTION PORT, IO
	.RES.B 2
	.SECTION COPY, DATA
	.RES.B 4
	.SECTION BYTE, DATA, ALIGN=1
	.RES.B 1
	.END
