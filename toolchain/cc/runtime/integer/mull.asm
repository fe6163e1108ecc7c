; MULL: 32-bit signed multiplication, the low 32 bits of the product.
; In: A = first operand, RL2 (RW5:RW4) = second. Out: A = product.
; Changes A, RL2 and the flags; RW6 and RW7 are kept. CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	MULL

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MULL
MULL:
	PUSHW	(RW6, RW7)
	MOVL	RL3, A
	BP	MULL_L1
	NOTW	RW6
	NOTW	RW7
	INCL	RL3
MULL_L1:
	SWAPW
	XORW	A, RW5
	XCHW	A, RW7
	MOVW	RW5, RW5
	BP	MULL_L2
	NOTW	RW4
	NOTW	RW5
	INCL	RL2
MULL_L2:
	MULUW	A, RW4
	XCHW	A, RW5
	MULUW	A, RW6
	ADDW	RW5, A
	MOVW	A, RW6
	MULUW	A, RW4
	MOVW	RW7, RW7
	BP	MULL_L3
	MOVW	RW4, A
	SWAPW
	ADDW	RW5, A
	MOVN	A, #0
	MOVN	A, #0
	SUBL	A, RL2
	POPW	(RW6, RW7)
	RETP
MULL_L3:
	MOVW	RW4, #0
	ADDL	A, RL2
	POPW	(RW6, RW7)
	RETP

	.END
