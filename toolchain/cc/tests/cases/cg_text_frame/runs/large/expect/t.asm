	.PROGRAM	t
	.GLOBAL	_g

	.SECTION	CODE_t, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	ADDSP	#-300
	UNLINK
	RETP
;-------begin_of_function
_s:
	LINK	#254
	UNLINK
	RETP
;-------begin_of_function
	.GLOBAL	_e
_e:
	LINK	#0
	UNLINK
	RETP
	.END
