// An assembler module in the same link: its debug records are not the
// compiler's, so its list gets no symbol listings.
	.SECTION	CA, CODE
entry:	NOP
	RET
	.END
