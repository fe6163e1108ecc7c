; DTOL: double to long, truncated toward zero.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the long in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
	.PROGRAM	dtol

	.SECTION	CODE_dtol, CODE, ALIGN=1
	.GLOBAL	DTOL
	.GLOBAL	___dbl_to_s32
DTOL:
	LINK	#0
	PUSHW	(RW0)
	; The stack's bank: SSB while the S flag is set, else USB.
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	DTOL_ssb
	MOV	A, USB
	BRA	DTOL_bank
DTOL_ssb:
	MOV	A, SSB
DTOL_bank:
	MOVW	RW0, A
	PUSHW	(RW0)
	MOVEA	A, @RW3+6
	PUSHW	A
	CALLP	___dbl_to_s32
	ADDSP	#4
	; The return address moves over the operand bytes the caller gives up.
	MOVW	RW0, @RW3+2
	MOVW	@RW3+10, RW0
	MOVW	RW0, @RW3+4
	MOVW	@RW3+12, RW0
	POPW	(RW0)
	UNLINK
	ADDSP	#8
	RETP
	.END
