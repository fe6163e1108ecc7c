; MODW: 16-bit signed remainder; it takes the dividend's sign.
; In: AH = dividend, AL = divisor. Out: AL = remainder.
; Changes A, RW4, RW5 and the flags. Called with CALLP, returns with RETP.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	MODW

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MODW
MODW:
	MOVW	RW4, A
	BP	MODW_L1
	NEGW	RW4
MODW_L1:
	SWAPW
	MOVW	RW5, A
	CMPW	A, #0
	BP	MODW_L2
	NEGW	A
MODW_L2:
	ZEXTW
	DIVUW	A, RW4
	MOVW	A, RW4
	MOVW	RW5, RW5
	BP	MODW_L3
	NEGW	A
MODW_L3:
	RETP

	.END
