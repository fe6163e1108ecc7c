; LOADSPB: the bank of the stack in use, for 32-bit addresses of frame
; objects when the code cannot tell at compile time: SSB when the S flag
; of the condition codes is set, else USB.
; Out: A = the bank (zero-extended byte). Changes A and the flags.
; CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	LOADSPB

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	LOADSPB
LOADSPB:
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	LOADSPB_L1
	MOV	A, USB
	RETP
LOADSPB_L1:
	MOV	A, SSB
	RETP

	.END
