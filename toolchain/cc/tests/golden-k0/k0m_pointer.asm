	.PROGRAM	k0m_pointer
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_st
_st:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_p
_p:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_a
_a:
	.RES.B	20

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_get
_get:
	LINK	#0
	MOVW	A, @RW3+4
	LSLW	A
	ADDW	A, #_a
	MOVW	A, @A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_put
_put:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	LSLW	A
	ADDW	A, #_a
	MOVW	RW0, A
	MOVW	A, @RW3+6
	MOVW	@RW0, A
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_deref
_deref:
	LINK	#0
	MOVW	A, _p
	MOVW	A, @A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_store
_store:
	LINK	#0
	MOVW	A, @RW3+4
	MOVW	A, _p
	MOVW	@AL, AH
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_field
_field:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, @RW0+2
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_bump
_bump:
	LINK	#0
	INCW	_st+2
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#4
	MOVN	A, #0
	MOVW	@RW3+-2, A
	MOVN	A, #11
	PUSHW	A
	MOVN	A, #3
	PUSHW	A
	CALL	_put
	ADDSP	#4
	MOVEA	A, @RW3+-2
	MOVW	_p, A
	MOVN	A, #9
	PUSHW	A
	CALL	_store
	POPW	AH
	MOV	A, #41
	MOVW	_st+2, A
	CALL	_bump
	MOVN	A, #3
	PUSHW	A
	CALL	_get
	POPW	AH
	MOVN	A, #11
	CMPW	A
	BNE	L_14
	CALL	_deref
	MOVN	A, #9
	CMPW	A
	BNE	L_14
	MOVW	A, @RW3+-2
	MOVN	A, #9
	CMPW	A
	BEQ	L_15
L_14:
	MOVN	A, #1
	BRA	L_18
L_15:
	MOVW	A, #_st
	PUSHW	A
	CALL	_field
	POPW	AH
	CWBNE	A, #42, L_20
	MOVN	A, #0
	MOVW	@RW3+-4, A
	BRA	L_21
L_20:
	MOVN	A, #2
	MOVW	@RW3+-4, A
L_21:
	MOVW	A, @RW3+-4
L_18:
	UNLINK
	RET
	.END
