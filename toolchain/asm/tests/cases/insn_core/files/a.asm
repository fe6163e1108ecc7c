// DIV and MULW exist on the LX core but not on the L core; MOVP only on
// the full core.
	.SECTION C, CODE
	DIV A, R0
	MULW A, RW1
	MOVP A, @A
	.END
