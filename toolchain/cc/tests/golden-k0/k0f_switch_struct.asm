	.PROGRAM	k0f_switch_struct
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_second
_second:
	.RES.B	8

	.SECTION	DCONST, CONST, ALIGN=2

	.ALIGN	2
	.DATA.H	1
	.DATA.H	2
	.DATA.L	3

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_status
_status:
	.RES.B	2

	.SECTION	INIT, DATA, ALIGN=2
	.ALIGN	2
	.GLOBAL	_first
_first:
	.RES.H	1
	.RES.H	1
	.RES.L	1

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
_classify:
	LINK	#0
	MOVW	A, @RW3+4
	MOVN	A, #1
	CMPW	A
	BEQ	L_3
	MOVW	A, @RW3+4
	MOVN	A, #2
	CMPW	A
	BEQ	L_4
	MOVW	A, @RW3+4
	MOVN	A, #5
	CMPW	A
	BEQ	L_5
	BRA	L_6
L_3:
	MOVN	A, #10
	BRA	L_7
L_4:
	MOV	A, #20
	BRA	L_7
L_5:
	MOV	A, #50
	BRA	L_7
L_6:
	MOVX	A, #-1
L_7:
	UNLINK
	RET
;-------begin_of_function
_total:
	LINK	#8
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	ADDW	A, @RW3+6
	MOVW	RW0, A
	MOVL	A, @RW3+8
	ADDW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#8
	PUSHW	(RW0)
	SETB	_status:0
	MOV	A, _status
	AND	A, #241
	MOVN	A, #10
	ORW	A
	MOV	_status, A
	MOV	A, _status
	MOV	R0, #12
	LSLW	A, R0
	MOV	R0, #13
	LSRW	A, R0
	MOVN	A, #2
	ADDW	A
	MOV	R0, #12
	LSLW	A, R0
	SWAP
	ZEXT
	MOVW	RW0, A
	MOV	A, _status
	MOVN	A, #15
	ANDW	A
	ORW	A, RW0
	MOV	_status, A
	MOVN	A, #8
	MOVW	RW0, A
	MOVW	A, #_second
	MOVW	A, #_first
	MOVSI	DTB, DTB
	MOVN	A, #2
	PUSHW	A
	CALL	_classify
	POPW	AH
	CWBNE	A, #20, L_11
	MOVN	A, #7
	PUSHW	A
	CALL	_classify
	POPW	AH
	CMPW	A, #-1
	BEQ	L_12
L_11:
	MOVN	A, #1
	BRA	L_14
L_12:
	MOV	A, _status
	MOV	R0, #4
	LSRW	A, R0
	MOVN	A, #7
	CMPW	A
	BNE	L_15
	BBS	_status:0, L_16
L_15:
	MOVN	A, #2
	BRA	L_14
L_16:
	MOVN	A, #8
	MOVW	RW0, A
	MOVEA	A, @RW3+-8
	MOVW	A, #_second
	MOVSI	DTB, DTB
	MOVEA	RW0, @RW3+-8
	MOVW	A, @RW3+-2
	PUSHW	A
	MOVW	A, @RW3+-4
	PUSHW	A
	MOVW	A, @RW3+-6
	PUSHW	A
	MOVW	A, @RW3+-8
	PUSHW	A
	CALL	_total
	ADDSP	#8
	MOVN	A, #6
	CMPW	A
	BEQ	L_19
	MOVN	A, #3
	BRA	L_14
L_19:
	MOVN	A, #0
L_14:
	POPW	(RW0)
	UNLINK
	RET
	.END
