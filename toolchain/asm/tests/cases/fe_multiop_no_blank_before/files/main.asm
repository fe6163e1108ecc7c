// Under -mmultiop ON a ";" right after a statement with no operands ends
// it; what follows is the next statement.
	.SECTION C, CODE
	NOP; NOP
	.PAGE; FOO
	.EXPORT; FOO2
K	.EQU; NOP
	.END; S
