; Symbols that -df names stand for: a number and a bit at a byte address,
; neither of them in a section.
	.PROGRAM ref
	.IMPORT	VIA_NUMBER, VIA_BIT
	.EXPORT	NUMBER, BIT_AT
NUMBER	.EQU	0x4321
BIT_AT	.EQU	0x120:5
	.SECTION RCODE, CODE
	MOVW	A, #VIA_NUMBER
	SETB	VIA_BIT
	RET
	.END
