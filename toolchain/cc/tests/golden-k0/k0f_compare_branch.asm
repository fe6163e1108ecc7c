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
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#0
	MOVN	A, #4
	MOVW	_x, A
	CALL	_f
	MOVW	A, _x
	MOVN	A, #5
	CMPW	A
	BEQ	L_15
	MOVN	A, #1
	BRA	L_16
L_15:
	MOVW	_c, #300
	MOVN	A, #0
	MOVW	_x, A
	CALL	_g
	MOVW	A, _x
	MOVN	A, #1
	CMPW	A
	BEQ	L_18
	MOVN	A, #2
	BRA	L_16
L_18:
	MOVW	_c, #299
	MOVN	A, #0
	MOVW	_x, A
	CALL	_g
	MOVW	A, _x
	BEQ	L_20
	MOVN	A, #3
	BRA	L_16
L_20:
	MOVN	A, #7
	PUSHW	A
	CALL	_pick
	POPW	AH
	MOVN	A, #1
	CMPW	A
	BNE	L_21
	MOVW	A, #301
	PUSHW	A
	CALL	_pick
	POPW	AH
	MOVN	A, #2
	CMPW	A
	BNE	L_21
	MOVW	A, #300
	PUSHW	A
	CALL	_pick
	POPW	AH
	NEGW	A
	BEQ	L_22
L_21:
	MOVN	A, #4
	BRA	L_16
L_22:
	MOVN	A, #0
L_16:
	UNLINK
	RET
	.END
