; MODUL: 32-bit unsigned remainder.
; In: A = dividend, RL2 (RW5:RW4) = divisor. Out: A = remainder.
; Changes A, RL2 (so R0-R2) and the flags; RW2, RW3, RW6 and RW7 are kept.
; CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	MODUL

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MODUL
MODUL:
	PUSHW	(RW2, RW3, RW6, RW7)
	MOVW	RW6, RW4
	NRML	A, R0
	MOVL	RL1, A
	MOV	R1, R0
	MOVW	A, RW5
	MOVW	A, RW6
	NRML	A, R0
	MOVL	RL3, A
	MOV	A, R0
	SUB	A, R1
	BN	MODUL_L3
	ADD	A, #1
	MOV	R2, A
	MOV	R0, #1
MODUL_L1:
	MOVL	A, RL1
	SUBL	A, RL3
	BC	MODUL_L2
	MOVL	RL1, A
MODUL_L2:
	MOVL	A, RL3
	LSRL	A, R0
	MOVL	RL3, A
	DBNZ	R2, MODUL_L1
MODUL_L3:
	MOVL	A, RL1
	MOV	R0, R1
	LSRL	A, R0
	POPW	(RW2, RW3, RW6, RW7)
	RETP

	.END
