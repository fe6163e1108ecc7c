; DTOUL: double to unsigned long, truncated toward zero.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the unsigned long in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
	.PROGRAM	dtoul

	.SECTION	CODE_dtoul, CODE, ALIGN=1
	.GLOBAL	DTOUL
	.GLOBAL	___dbl_to_u32
DTOUL:
	LINK	#0
	PUSHW	(RW0)
	; The stack's bank: SSB while the S flag is set, else USB.
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	DTOUL_ssb
	MOV	A, USB
	BRA	DTOUL_bank
DTOUL_ssb:
	MOV	A, SSB
DTOUL_bank:
	MOVW	RW0, A
	PUSHW	(RW0)
	MOVEA	A, @RW3+6
	PUSHW	A
	CALLP	___dbl_to_u32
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
