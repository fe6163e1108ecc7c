; FDIVL: the quotient of two doubles, the first divided by the second.
; In: the first operand pushed first, the second after it: after the
; CALLP the second lies at SP+4 and the first at SP+12.
; Out: the result in the first operand's place, the return address moved
; up by 8, so that after RETP only the 8 result bytes are left for the
; caller to pop. A, RW4 and RW5 are spoilt, the other registers kept.
	.PROGRAM	fdivl

	.SECTION	CODE_fdivl, CODE, ALIGN=1
	.GLOBAL	FDIVL
	.GLOBAL	___dbl_div
FDIVL:
	LINK	#0
	PUSHW	(RW0)
	; The stack's bank: SSB while the S flag is set, else USB.
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	FDIVL_ssb
	MOV	A, USB
	BRA	FDIVL_bank
FDIVL_ssb:
	MOV	A, SSB
FDIVL_bank:
	MOVW	RW0, A
	; core(result, first, second): the last argument goes first.
	PUSHW	(RW0)
	MOVEA	A, @RW3+6
	PUSHW	A
	PUSHW	(RW0)
	MOVEA	A, @RW3+14
	PUSHW	A
	PUSHW	(RW0)
	PUSHW	A
	CALLP	___dbl_div
	ADDSP	#12
	POPW	(RW0)
	; The return address moves over the operand bytes the caller gives up.
	MOVW	A, @RW3+2
	MOVW	@RW3+10, A
	MOVW	A, @RW3+4
	MOVW	@RW3+12, A
	UNLINK
	ADDSP	#8
	RETP
	.END
