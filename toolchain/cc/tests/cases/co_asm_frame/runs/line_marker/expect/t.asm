	.PROGRAM	__lives_v2

	.SECTION	DATA___lives_v2, DATA, ALIGN=2
FAR_DATA_S:

	.ALIGN	2
	.GLOBAL	_fx
_fx:
	.RES.B	2
FAR_DATA_E:
	.END
