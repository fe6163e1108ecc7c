	.PROGRAM	k0f_compare_branch
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_c
_c:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	INCW	_x
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_g
_g:
	LINK	#0
	MOVW	A, _c
	CWBNE	A, #300, L_5
	MOVN	A, #1
	MOVW	_x, A
L_5:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_pick
_pick:
	LINK	#0
	MOVW	A, @RW3+4
	MOVN	A, #7
	CMPW	A
	BNE	L_9
	MOVN	A, #1
	BRA	L_10
L_9:
	MOVW	A, @RW3+4
	CMPW	A, #300
	BLE	L_12
	MOVN	A, #2
	BRA	L_10
L_12:
	MOVN	A, #0
L_10:
	UNLINK
	RET
	.END
