	.PROGRAM	__lives_v2

	.SECTION	DATA___lives_v2, DATA, ALIGN=2
FAR_DATA_S:

	.ALIGN	2
	.GLOBAL	_fx
_fx:
	.RES.B	2
FAR_DATA_E:

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	UNLINK
	RET
	.END
