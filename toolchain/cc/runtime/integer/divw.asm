; DIVW: 16-bit signed division, quotient rounded toward zero.
; In: AH = dividend, AL = divisor (the caller loads the dividend into A
; first, so the second load moves it up). Out: AL = quotient.
; Changes A, RW4, RW5 and the flags. Called with CALLP, returns with RETP.
; The divisor 0 leaves AL unspecified.
;
; The instruction sequence is the one the compiler writes into its own
; output under FLASH: keep the two the same.

	.PROGRAM	DIVW

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	DIVW
DIVW:
	MOVW	RW4, A
	BP	DIVW_L1
	NEGW	A
DIVW_L1:
	MOVW	RW5, A
	SWAPW
	XORW	RW4, A
	CMPW	A, #0
	BP	DIVW_L2
	NEGW	A
DIVW_L2:
	ZEXTW
	DIVUW	A, RW5
	MOVW	RW4, RW4
	BP	DIVW_L3
	NEGW	A
DIVW_L3:
	RETP

	.END
