	.PROGRAM	t

	.SECTION	DATA_t, DATA, ALIGN=2
FAR_DATA_S:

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
	.RES.B	4

	.ALIGN	2
	.GLOBAL	_vol
_vol:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_fb
_fb:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_fa
_fa:
	.RES.B	2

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

	.SECTION	DATA_t, DATA, ALIGN=2
	.GLOBAL	_sc
_sc:
	.RES.B	1
	.GLOBAL	_uc
_uc:
	.RES.B	1
FAR_DATA_E:

	.SECTION	CODE_t, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#6
	PUSHW	(RW0)
	MOV	A, #bnksym _g
	MOV	ADB, A
	MOVW	A, ADB:_g
	MOVW	@RW3+-2, A
	MOV	A, #200
	MOVW	ADB:_g, A
	MOV	ADB:_uc, #200
	MOVN	A, #9
	MOV	ADB:_uc, A
	MOVW	A, @RW3+-2
	MOV	ADB:_sc, A
	MOVL	A, ADB:_gl
	MOVL	@RW3+-6, A
	MOVL	A, #70000
	MOVL	ADB:_gl, A
	MOVX	A, #-1
	EXTW
	MOVL	ADB:_gl, A
	MOVN	A, #1
	MOVW	ADB:_fa, A
	MOVW	A, @RW3+-2
	MOVW	ADB:_fb, A
	MOV	A, #0
	MOV	ADB, A
	MOVN	A, #3
	MOV	ADB:I:_port, A
	MOV	A, ADB:I:_port
	MOVW	@RW3+-2, A
	MOV	A, #bnksym _vol
	MOV	ADB, A
	MOVN	A, #4
	MOVW	ADB:_vol, A
	MOVW	A, ADB:_vol
	MOVW	@RW3+-2, A
	MOVL	A, ADB:_p
	MOVW	RW0, A
	SWAPW
	MOV	ADB, A
	MOVW	A, @RW3+-2
	MOVW	ADB:@RW0, A
	MOV	A, #bnksym _p
	MOV	ADB, A
	MOVL	A, ADB:_p
	MOVW	RW0, A
	SWAPW
	MOV	ADB, A
	MOVN	A, #5
	MOVW	ADB:@RW0+6, A
	MOV	A, #bnksym _fp
	MOV	ADB, A
	MOVL	A, ADB:_fp
	MOVW	RW0, A
	SWAPW
	MOV	ADB, A
	MOVN	A, #7
	MOVW	ADB:@RW0, A
	MOV	A, #bnksym _fp
	MOV	ADB, A
	MOVL	A, ADB:_fp
	MOVW	RW0, A
	SWAPW
	MOV	ADB, A
	MOVW	A, ADB:@RW0+6
	MOVW	@RW3+-2, A
	MOV	A, #bnksym _fp
	MOV	ADB, A
	MOVW	A, #40000
	ZEXTW
	ADDL	A, ADB:_fp
	MOVL	RL2, A
	MOVW	A, @RW3+-2
	MOVW	@RL2+0, A
	MOVL	A, #1069547520
	MOVL	ADB:_fl, A
	MOVN	A, #0
	ZEXTW
	MOVL	ADB:_db, A
	MOVL	A, #1074003968
	MOVL	ADB:_db+4, A
	MOVW	A, @RW3+6
	EXTW
	MOVL	@RW3+-6, A
	MOVW	A, @RW3+-2
	MOVW	@RW3+6, A
	POPW	(RW0)
	UNLINK
	RETP
	.END
