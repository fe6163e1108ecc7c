	.PROGRAM e
	.EXPORT entry
	.SECTION ECODE, CODE
entry:
	NOP
	.END entry
