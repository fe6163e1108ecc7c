; FTESTL: compares a double with zero.
; In: the operand pushed before the call, at SP+4 after the CALLP.
; Out: the 8 operand bytes removed; the flags of a signed compare
; of the core's answer with 0: less N=1 V=0 Z=0, equal Z=1 N=0 V=0,
; greater and unordered N=0 V=0 Z=0. A, RW4 and RW5 spoilt, the rest kept.
	.PROGRAM	ftestl

	.SECTION	CODE_ftestl, CODE, ALIGN=1
	.GLOBAL	FTESTL
	.GLOBAL	___dbl_test
FTESTL:
	LINK	#0
	PUSHW	(RW0)
	; The stack's bank: SSB while the S flag is set, else USB.
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	FTESTL_ssb
	MOV	A, USB
	BRA	FTESTL_bank
FTESTL_ssb:
	MOV	A, SSB
FTESTL_bank:
	MOVW	RW0, A
	PUSHW	(RW0)
	MOVEA	A, @RW3+6
	PUSHW	A
	CALLP	___dbl_test
	ADDSP	#4
	; The return address moves over the operand bytes the caller gives up.
	MOVW	RW0, @RW3+2
	MOVW	@RW3+10, RW0
	MOVW	RW0, @RW3+4
	MOVW	@RW3+12, RW0
	POPW	(RW0)
	UNLINK
	ADDSP	#8
	; The flags last: RETP keeps them.
	CMPW	A, #0
	RETP
	.END
