; ULTOD: unsigned long to double.
; In: the operand in A (32 bits).
; Out: the double on top of the stack under the moved return address: after
; RETP the caller pops its 8 bytes. A, RW4 and RW5 are spoilt.
	.PROGRAM	ultod

	.SECTION	CODE_ultod, CODE, ALIGN=1
	.GLOBAL	ULTOD
	.GLOBAL	___dbl_from_ul32
ULTOD:
	; 8 bytes for the result below the return address.
	ADDSP	#-8
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	RL0, A
	; The return address moves below the room for the result.
	MOVW	A, @RW3+10
	MOVW	@RW3+2, A
	MOVW	A, @RW3+12
	MOVW	@RW3+4, A
	; core(result, operand): the operand goes first.
	PUSHW	(RW1)
	PUSHW	(RW0)
	; The stack's bank: SSB while the S flag is set, else USB.
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	ULTOD_ssb
	MOV	A, USB
	BRA	ULTOD_bank
ULTOD_ssb:
	MOV	A, SSB
ULTOD_bank:
	PUSHW	A
	MOVEA	A, @RW3+6
	PUSHW	A
	CALLP	___dbl_from_ul32
	ADDSP	#8
	POPW	(RW0,RW1)
	UNLINK
	RETP
	.END
