; MODL: 32-bit signed remainder; it takes the dividend's sign.
; In: A = dividend, RL2 (RW5:RW4) = divisor. Out: A = remainder.
; Changes A, RL2 (so R0-R3) and the flags; RW2, RW3, RW6 and RW7 are kept.
; CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	MODL

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MODL
MODL:
	PUSHW	(RW2, RW3, RW6, RW7)
	MOVW	RW6, RW4
	MOVW	RW7, RW5
	BP	MODL_L1
	NOTW	RW7
	NOTW	RW6
	INCL	RL3
MODL_L1:
	MOVL	RL2, A
	BP	MODL_L2
	MOVN	A, #0
	MOVN	A, #0
	SUBL	A, RL2
MODL_L2:
	NRML	A, R0
	MOVL	RL1, A
	MOV	R1, R0
	MOVL	A, RL3
	NRML	A, R0
	MOVL	RL3, A
	MOV	A, R0
	SUB	A, R1
	BN	MODL_L5
	ADD	A, #1
	MOV	R2, A
	MOV	R0, #1
MODL_L3:
	MOVL	A, RL1
	SUBL	A, RL3
	BC	MODL_L4
	MOVL	RL1, A
MODL_L4:
	MOVL	A, RL3
	LSRL	A, R0
	MOVL	RL3, A
	DBNZ	R2, MODL_L3
MODL_L5:
	MOVL	A, RL1
	MOV	R0, R1
	LSRL	A, R0
	MOV	R3, R3
	BP	MODL_L6
	MOVL	RL1, A
	MOVN	A, #0
	MOVN	A, #0
	SUBL	A, RL1
MODL_L6:
	POPW	(RW2, RW3, RW6, RW7)
	RETP

	.END
