; MEMCPYFF: copies bytes between two 32-bit addresses (double values and
; structures between far objects).
; In, on the stack above the return address (pushed in this order): the
; byte count (16 bits), the source address (32 bits), the destination
; address (32 bits); seen from the frame after LINK: destination at +6,
; source at +10, count at +14. A count of 0 copies nothing.
; Out: A = the destination address. Changes A, RL2 and the flags; RW0-RW3
; are kept. The caller releases its 10 bytes (ADDSP #10). CALLP / RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same. The copy loop's @RL2 and @RL0
; are written with their displacement 0, the only form of the long-register
; indirect operand that the assembler takes (the same instruction).

	.PROGRAM	MEMCPYFF

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MEMCPYFF
MEMCPYFF:
	LINK	#0
	PUSHW	(RW0-RW2)
	MOVW	RW2, @RW3+14
	BEQ	MEMCPYFF_L2
	MOVL	A, @RW3+6
	MOVL	RL0, A
	MOVL	A, @RW3+10
	MOVL	RL2, A
MEMCPYFF_L1:
	MOV	A, @RL2+0
	MOV	@RL0+0, A
	INCL	RL0
	INCL	RL2
	DWBNZ	RW2, MEMCPYFF_L1
MEMCPYFF_L2:
	POPW	(RW0-RW2)
	MOVL	A, @RW3+6
	UNLINK
	RETP

	.END
