	.PROGRAM	k0m_compare
	.LIBRARY	"lib487s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_l
_l:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_r
_r:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_x
_x:
	.RES.B	2
	.GLOBAL	_sc
_sc:
	.RES.B	1
	.GLOBAL	_uc
_uc:
	.RES.B	1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_z
_z:
	LINK	#0
	MOVW	A, _x
	BEQ	L_3
	MOVN	A, #1
	MOVW	_r, A
L_3:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_neg
_neg:
	LINK	#0
	MOVW	A, _x
	BP	L_7
	MOVN	A, #2
	MOVW	_r, A
L_7:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_byte
_byte:
	LINK	#0
	MOV	A, _uc
	CMP	A, #200
	BNC	L_11
	MOVN	A, #3
	MOVW	_r, A
L_11:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_sbyte
_sbyte:
	LINK	#0
	MOVX	A, _sc
	CMP	A, #-1
	BLE	L_15
	MOVN	A, #4
	MOVW	_r, A
L_15:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lz
_lz:
	LINK	#0
	MOVL	A, _l
	BNE	L_19
	MOVN	A, #5
	MOVW	_r, A
L_19:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_lt
_lt:
	LINK	#0
	MOVW	A, @RW3+4
	CMPW	A, @RW3+6
	BGE	L_23
	MOVN	A, #6
	MOVW	_r, A
L_23:
	UNLINK
	RET
	.END
