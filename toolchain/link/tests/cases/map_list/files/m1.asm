; Two modules for the map list: code, constants, data with a read-only copy,
; an EQU, a bit symbol, a name too long for a narrow page, an empty section.
	.PROGRAM m1
	.IMPORT	sub, counter, FLAG
	.EXPORT	start, spare, LIMIT, MINUS
LIMIT	.EQU	0x1234
MINUS	.EQU	-2
	.SECTION CODE, CODE
start:
	CALL	sub
	MOVW	A, counter
	MOVW	A, #LIMIT
	SETB	FLAG
spare:
	RET
	.SECTION INIT_TABLE, CONST
	.DATA.W	1, 2, 3
	.END start
