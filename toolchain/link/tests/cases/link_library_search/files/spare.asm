	.PROGRAM spare
	.EXPORT _spare
	.SECTION SPARE, CODE
_spare:
	RET
	.END
