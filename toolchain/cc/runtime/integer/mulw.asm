; MULW: 16-bit multiplication, signed or unsigned alike (the low word of
; a product does not depend on the operands' signedness).
; In: AH = first operand, AL = second (the caller loads the first into A,
; then the second, which moves the first up). Out: AL = the low 16 bits
; of the product; AH holds the high word of the unsigned product, which
; callers do not use. Changes A and the flags only. CALLP / RETP.
;
; The compiler writes no body for it: MULUW A multiplies AH by AL into A
; on every chip series, so the routine needs no register of its own.

	.PROGRAM	MULW

	.SECTION	CODE, CODE, ALIGN=1
	.GLOBAL	MULW
MULW:
	MULUW	A
	RETP

	.END
