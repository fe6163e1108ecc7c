; FCMPL: compares two doubles.
; In: the first operand pushed first, the second after it: after the
; CALLP the second lies at SP+4 and the first at SP+12.
; Out: the 16 operand bytes removed; the flags of a signed compare
; of the core's answer with 0: less N=1 V=0 Z=0, equal Z=1 N=0 V=0,
; greater and unordered N=0 V=0 Z=0. A, RW4 and RW5 spoilt, the rest kept.
	.PROGRAM	fcmpl

	.SECTION	CODE_fcmpl, CODE, ALIGN=1
	.GLOBAL	FCMPL
	.GLOBAL	___dbl_cmp
FCMPL:
	LINK	#0
	PUSHW	(RW0)
	; The stack's bank: SSB while the S flag is set, else USB.
	PUSHW	PS
	POPW	A
	AND	A, #H'20
	BNE	FCMPL_ssb
	MOV	A, USB
	BRA	FCMPL_bank
FCMPL_ssb:
	MOV	A, SSB
FCMPL_bank:
	MOVW	RW0, A
	PUSHW	(RW0)
	MOVEA	A, @RW3+6
	PUSHW	A
	PUSHW	(RW0)
	MOVEA	A, @RW3+14
	PUSHW	A
	CALLP	___dbl_cmp
	ADDSP	#8
	; The return address moves over the operand bytes the caller gives up.
	MOVW	RW0, @RW3+2
	MOVW	@RW3+18, RW0
	MOVW	RW0, @RW3+4
	MOVW	@RW3+20, RW0
	POPW	(RW0)
	UNLINK
	ADDSP	#16
	; The flags last: RETP keeps them.
	CMPW	A, #0
	RETP
	.END
