	.PROGRAM	t

	.SECTION	VECTORS, CONST, LOCATE=H'FFFFF4
	.ORG	H'FFFFF4
	.DATA.L	_f2
	.DATA.L	_f1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f1
_f1:
	LINK	#0
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_f2
_f2:
	LINK	#0
	UNLINK
	RETI
	.END
