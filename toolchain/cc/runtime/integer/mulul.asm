; MULUL: 32-bit unsigned multiplication, the low 32 bits of the product.
; In: A = first operand, RL2 (RW5:RW4) = second. Out: A = product.
; Changes A, RL2 and the flags; RW6 and RW7 are kept. CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	MULUL

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MULUL
MULUL:
	PUSHW	(RW6, RW7)
	MOVL	RL3, A
	MULUW	A, RW5
	MOVW	RW5, A
	MOVW	A, RW7
	MULUW	A, RW4
	ADDW	RW5, A
	MOVW	A, RW6
	MULUW	A, RW4
	MOVW	RW4, #0
	ADDL	A, RL2
	POPW	(RW6, RW7)
	RETP

	.END
