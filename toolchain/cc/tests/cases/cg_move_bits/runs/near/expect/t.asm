	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_y
_y:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_pb
_pb:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_wbits
_wbits:
	.RES.B	2
	.GLOBAL	_sbits
_sbits:
	.RES.B	1
	.GLOBAL	_bits
_bits:
	.RES.B	1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	PUSHW	(RW0,RW1)
	SETB	_bits:0
	CLRB	_bits:1
	MOVB	A, _bits:0
	NEG	A
	MOVW	_y, A
	MOV	A, _y
	AND	A, #1
	MOVB	_bits:0, A
	MOVB	A, _sbits:1
	EXT
	MOVW	_y, A
	SETB	_wbits:4
	MOVB	A, _wbits:4
	NEG	A
	MOVW	_y, A
	MOVW	RW0, _pb
	MOVN	A, #1
	OR	@RW0, A
	MOVW	RW0, _pb
	MOV	A, #253
	AND	@RW0, A
	MOVW	A, _pb
	MOV	A, @A
	MOV	R0, #14
	LSLW	A, R0
	MOV	R0, #15
	LSRW	A, R0
	MOVW	_y, A
	MOVW	RW0, _pb
	MOV	A, _y
	MOVN	A, #1
	ANDW	A
	MOVW	RW1, A
	MOV	A, @RW0
	AND	A, #254
	ORW	A, RW1
	MOV	@RW0, A
	POPW	(RW0,RW1)
	UNLINK
	RET
	.END
