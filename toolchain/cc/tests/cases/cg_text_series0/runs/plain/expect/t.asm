	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_h
_h:
	LINK	#0
	UNLINK
	RETIQ
	.END
