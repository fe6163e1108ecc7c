; DIVUL: 32-bit unsigned division.
; In: A = dividend, RL2 (RW5:RW4) = divisor. Out: A = quotient.
; Changes A, RL2 (so R0 and R1) and the flags; RW0-RW3, RW6 and RW7 are
; kept. A divisor below 65536 takes two hardware divides. CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	DIVUL

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	DIVUL
DIVUL:
	MOVW	RW5, RW5
	BZ	DIVUL_L5
	PUSHW	(RW0-RW3, RW6, RW7)
	MOVW	RW6, RW4
	NRML	A, R0
	MOVL	RL0, A
	MOV	R1, R0
	MOVW	A, RW5
	MOVW	A, RW6
	NRML	A, R0
	MOVL	RL3, A
	MOVN	A, #0
	MOVW	RW2, A
	MOVW	RW3, A
	MOV	A, R0
	SUB	A, R1
	BN	DIVUL_L4
	ADD	A, #1
	MOV	R1, A
	MOV	R0, #1
	JMP	DIVUL_L2
DIVUL_L1:
	MOVL	A, RL1
	ADDL	A, RL1
	MOVL	RL1, A
DIVUL_L2:
	MOVL	A, RL0
	SUBL	A, RL3
	BC	DIVUL_L3
	INCW	RW2
	MOVL	RL0, A
DIVUL_L3:
	MOVL	A, RL3
	LSRL	A, R0
	MOVL	RL3, A
	DBNZ	R1, DIVUL_L1
DIVUL_L4:
	MOVL	A, RL1
	POPW	(RW0-RW3, RW6, RW7)
	RETP
DIVUL_L5:
	PUSHW	A
	ANDW	A, #0
	SWAPW
	MOVW	RW5, RW4
	DIVUW	A, RW4
	XCHW	A, RW4
	POPW	A
	DIVUW	A, RW5
	MOVW	A, RW4
	SWAPW
	RETP

	.END
