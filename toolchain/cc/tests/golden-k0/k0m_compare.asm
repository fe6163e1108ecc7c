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
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#2
	MOVN	A, #0
	MOVW	@RW3+-2, A
	MOVN	A, #0
	MOVW	_x, A
	CALL	_z
	MOVW	A, _r
	BEQ	L_27
	MOVN	A, #1
	MOVW	@RW3+-2, A
L_27:
	MOVW	_x, #-3
	CALL	_z
	CALL	_neg
	MOVW	A, _r
	MOVN	A, #2
	CMPW	A
	BEQ	L_29
	MOVN	A, #2
	MOVW	@RW3+-2, A
L_29:
	MOV	_uc, #199
	CALL	_byte
	MOVW	A, _r
	MOVN	A, #3
	CMPW	A
	BEQ	L_31
	MOVN	A, #3
	MOVW	@RW3+-2, A
L_31:
	MOV	_sc, #255
	CALL	_sbyte
	MOVW	A, _r
	MOVN	A, #3
	CMPW	A
	BEQ	L_33
	MOVN	A, #4
	MOVW	@RW3+-2, A
L_33:
	MOVN	A, #0
	ZEXTW
	MOVL	_l, A
	CALL	_lz
	MOVW	A, _r
	MOVN	A, #5
	CMPW	A
	BEQ	L_35
	MOVN	A, #5
	MOVW	@RW3+-2, A
L_35:
	MOVN	A, #1
	PUSHW	A
	MOVX	A, #-2
	PUSHW	A
	CALL	_lt
	ADDSP	#4
	MOVW	A, _r
	MOVN	A, #6
	CMPW	A
	BEQ	L_37
	MOVN	A, #6
	MOVW	@RW3+-2, A
L_37:
	MOVW	A, @RW3+-2
	UNLINK
	RET
	.END
