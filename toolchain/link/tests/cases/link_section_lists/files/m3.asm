	.PROGRAM m3
	.IMPORT	sub
	.EXPORT	a_public_name_of_thirty_chars
	.SECTION CODE, CODE
a_public_name_of_thirty_chars:
	CALL	sub
	RET
	.SECTION A_SECTION_NAME_THAT_IS_LONGER_THAN_32, CONST
	.DATA.B 1
	.END
