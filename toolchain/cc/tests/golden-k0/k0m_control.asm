	.PROGRAM	k0m_control
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_hits
_hits:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_p2
_p2:
	.RES.B	10

	.ALIGN	2
	.GLOBAL	_p1
_p1:
	.RES.B	10

	.ALIGN	2
	.GLOBAL	_fl
_fl:
	.RES.B	2

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_classify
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
	.GLOBAL	_setbits
_setbits:
	LINK	#0
	PUSHW	(RW0)
	SETB	_fl:0
	MOVW	A, @RW3+4
	MOV	R0, #13
	LSLW	A, R0
	MOV	R0, #12
	LSRW	A, R0
	MOVW	RW0, A
	MOV	A, _fl
	AND	A, #241
	ORW	A, RW0
	MOV	_fl, A
	MOV	A, _fl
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
	MOV	A, _fl
	MOVN	A, #15
	ANDW	A
	ORW	A, RW0
	MOV	_fl, A
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_copy
_copy:
	LINK	#0
	PUSHW	(RW0)
	MOVN	A, #10
	MOVW	RW0, A
	MOVW	A, #_p2
	MOVW	A, #_p1
	MOVSI	DTB, DTB
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_tick
_tick:
	LINK	#0
	INCW	_hits
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#2
	MOVN	A, #2
	PUSHW	A
	CALL	_classify
	POPW	AH
	CWBNE	A, #20, L_15
	MOVN	A, #5
	PUSHW	A
	CALL	_classify
	POPW	AH
	CWBNE	A, #50, L_15
	MOVN	A, #3
	PUSHW	A
	CALL	_classify
	POPW	AH
	CMPW	A, #-1
	BEQ	L_16
L_15:
	MOVN	A, #1
	BRA	L_19
L_16:
	MOVN	A, #3
	PUSHW	A
	CALL	_setbits
	POPW	AH
	BBC	_fl:0, L_20
	MOV	A, _fl
	MOV	R0, #12
	LSLW	A, R0
	MOV	R0, #13
	LSRW	A, R0
	MOVN	A, #3
	CMPW	A
	BNE	L_20
	MOV	A, _fl
	MOV	R0, #4
	LSRW	A, R0
	MOVN	A, #5
	CMPW	A
	BEQ	L_21
L_20:
	MOVN	A, #2
	BRA	L_19
L_21:
	MOVN	A, #7
	MOVW	_p1, A
	MOVW	_p1+2, #-7
	MOV	_p1+8, #113
	CALL	_copy
	MOVW	A, _p2
	MOVN	A, #7
	CMPW	A
	BNE	L_24
	MOVW	A, _p2+2
	CWBNE	A, #-7, L_24
	MOV	A, _p2+8
	CMP	A, #113
	BEQ	L_25
L_24:
	MOVN	A, #3
	BRA	L_19
L_25:
	MOVW	A, _hits
	BNE	L_29
	MOVN	A, #0
	MOVW	@RW3+-2, A
	BRA	L_30
L_29:
	MOVN	A, #4
	MOVW	@RW3+-2, A
L_30:
	MOVW	A, @RW3+-2
L_19:
	UNLINK
	RET
	.END
