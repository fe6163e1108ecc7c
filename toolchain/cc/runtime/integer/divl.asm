; DIVL: 32-bit signed division, quotient rounded toward zero.
; In: A = dividend, RL2 (RW5:RW4) = divisor. Out: A = quotient.
; Changes A, RL2 (so R0 and R1) and the flags; RW0-RW3, RW6 and RW7 are
; kept. A divisor below 65536 in magnitude takes two hardware divides,
; a larger one a shift-and-subtract loop. CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	DIVL

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	DIVL
DIVL:
	PUSHW	(RW0-RW3, RW6, RW7)
	MOVW	RW6, RW4
	MOVW	RW7, RW5
	BP	DIVL_L1
	NOTW	RW7
	NOTW	RW6
	INCL	RL3
DIVL_L1:
	MOVL	RL1, A
	BP	DIVL_L2
	MOVN	A, #0
	MOVN	A, #0
	SUBL	A, RL1
DIVL_L2:
	MOVW	RW7, RW7
	BZ	DIVL_L9
	NRML	A, R0
	MOVL	RL0, A
	MOV	R1, R0
	MOVW	A, RW3
	XORW	RW5, A
	MOVL	A, RL3
	NRML	A, R0
	MOVL	RL3, A
	MOVN	A, #0
	MOVW	RW2, A
	MOVW	RW3, A
	MOV	A, R0
	SUB	A, R1
	BN	DIVL_L6
	ADD	A, #1
	MOV	R1, A
	MOV	R0, #1
	JMP	DIVL_L4
DIVL_L3:
	MOVL	A, RL1
	ADDL	A, RL1
	MOVL	RL1, A
DIVL_L4:
	MOVL	A, RL0
	SUBL	A, RL3
	BC	DIVL_L5
	INCW	RW2
	MOVL	RL0, A
DIVL_L5:
	MOVL	A, RL3
	LSRL	A, R0
	MOVL	RL3, A
	DBNZ	R1, DIVL_L3
DIVL_L6:
	MOVW	A, RW5
	BP	DIVL_L8
	MOVN	A, #0
	MOVN	A, #0
	SUBL	A, RL1
DIVL_L7:
	POPW	(RW0-RW3, RW6, RW7)
	RETP
DIVL_L8:
	MOVL	A, RL1
	JMP	DIVL_L7
DIVL_L9:
	PUSHW	A
	XCHW	A, RW3
	XORW	RW5, A
	ANDW	A, #0
	SWAPW
	MOVW	RW3, RW6
	DIVUW	A, RW3
	XCHW	A, RW3
	POPW	A
	DIVUW	A, RW6
	MOVW	RW2, A
	JMP	DIVL_L6

	.END
