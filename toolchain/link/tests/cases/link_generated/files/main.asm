; Initialised data run from RAM, its copy in ROM, and a table of both
; addresses as the linker gives them.
	.PROGRAM main
	.IMPORT	_RAM_DATA, _ROM_DATA
	.SECTION CODE, CODE
	RET
	.SECTION DATA, DATA
	.DATA.B	0x11, 0x22, 0x33, 0x44, 0x55
	.SECTION TAB, CONST
	.DATA.E	_RAM_DATA
	.DATA.E	_ROM_DATA
	.END
