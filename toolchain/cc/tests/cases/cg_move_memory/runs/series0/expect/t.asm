	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_db
_db:
	.RES.B	8

	.ALIGN	2
	.GLOBAL	_fl
_fl:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_fp
_fp:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_p
_p:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_vol
_vol:
	.RES.B	2

	.SECTION	DATA_t, DATA, ALIGN=2
FAR_DATA_S:

	.ALIGN	2
	.GLOBAL	_fb
_fb:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_fa
_fa:
	.RES.B	2

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_gl
_gl:
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_g
_g:
	.RES.B	2

	.SECTION	IO, IO, ALIGN=2
	.GLOBAL	_port
_port:
	.RES.B	1

	.SECTION	DATA, DATA, ALIGN=2
	.GLOBAL	_sc
_sc:
	.RES.B	1
	.GLOBAL	_uc
_uc:
	.RES.B	1

	.SECTION	DATA_t, DATA, ALIGN=2
FAR_DATA_E:

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#6
	PUSHW	(RW0)
	MOVW	A, _g
	MOVW	@RW3+-2, A
	MOV	A, #200
	MOVW	_g, A
	MOV	_uc, #200
	MOVN	A, #9
	MOV	_uc, A
	MOVW	A, @RW3+-2
	MOV	_sc, A
	MOVL	A, _gl
	MOVL	@RW3+-6, A
	MOVL	A, #70000
	MOVL	_gl, A
	MOVX	A, #-1
	EXTW
	MOVL	_gl, A
	MOV	ADB, #bnksym _fa
	MOVN	A, #1
	MOVW	ADB:_fa, A
	MOVW	A, @RW3+-2
	MOVW	ADB:_fb, A
	MOVN	A, #3
	MOV	I:_port, A
	MOV	A, I:_port
	MOVW	@RW3+-2, A
	MOVN	A, #4
	MOVW	_vol, A
	MOVW	A, _vol
	MOVW	@RW3+-2, A
	MOVW	A, @RW3+-2
	MOVW	A, _p
	MOVW	@AL, AH
	MOVW	RW0, _p
	MOVN	A, #5
	MOVW	@RW0+6, A
	MOVL	A, _fp
	MOVW	RW0, A
	SWAPW
	MOV	ADB, A
	MOVN	A, #7
	MOVW	ADB:@RW0, A
	MOVN	A, #6
	ZEXTW
	ADDL	A, _fp
	MOVPW	A, @A
	MOVW	@RW3+-2, A
	MOVL	A, _fp
	MOVW	RW0, @RW3+-2
	ADDL	A, #40000
	MOVPW	@A, RW0
	MOVL	A, #1069547520
	MOVL	_fl, A
	MOVN	A, #0
	ZEXTW
	MOVL	_db, A
	MOVL	A, #1074003968
	MOVL	_db+4, A
	MOVW	A, @RW3+4
	EXTW
	MOVL	@RW3+-6, A
	MOVW	A, @RW3+-2
	MOVW	@RW3+4, A
	POPW	(RW0)
	UNLINK
	RET
	.END
