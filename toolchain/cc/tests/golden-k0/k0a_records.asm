	.PROGRAM	k0a_records
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_b
_b:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_a
_a:
	.RES.B	2
	.GLOBAL	___builtin_trace_calls
	.GLOBAL	___builtin_cover_calls

	.SECTION	DCONST, CONST, ALIGN=2

	.SDATA	"main\000"

	.SDATA	"main\000"

	.SDATA	"k0a_records.c\000"

	.SDATA	"main\000"

	.SDATA	"pick\000"

	.SDATA	"pick\000"

	.SDATA	"k0a_records.c\000"

	.SDATA	"k0a_records.c\000"

	.SDATA	"pick\000"

	.SDATA	"k0a_records.c\000"

	.SDATA	"pick\000"

	.SDATA	"f\000"

	.SDATA	"k0a_records.c\000"

	.SDATA	"f\000"

	.SDATA	"f\000"

	.SECTION	INIT, DATA, ALIGN=2
LS_15:
	.RES.B	5
LS_14:
	.RES.B	5
LS_13:
	.RES.B	14
LS_12:
	.RES.B	5
LS_11:
	.RES.B	5
LS_10:
	.RES.B	5
LS_9:
	.RES.B	14
LS_8:
	.RES.B	14
LS_7:
	.RES.B	5
LS_6:
	.RES.B	14
LS_5:
	.RES.B	5
LS_4:
	.RES.B	2
LS_3:
	.RES.B	14
LS_2:
	.RES.B	2
LS_1:
	.RES.B	2
	.GLOBAL	___builtin_trace
	.GLOBAL	___builtin_cover

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_1
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOV	A, #62
	PUSHW	A
	MOVW	A, #LS_2
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOVN	A, #4
	PUSHW	A
	MOVW	A, #LS_3
	PUSHW	A
	CALL	___builtin_cover
	ADDSP	#4
	MOVW	A, @RW3+4
	MOVN	A, #1
	ADDW	A
	BRA	L_2
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_4
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
L_2:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_pick
_pick:
	LINK	#2
	MOV	A, #62
	PUSHW	A
	MOVW	A, #LS_5
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOVN	A, #9
	PUSHW	A
	MOVW	A, #LS_6
	PUSHW	A
	CALL	___builtin_cover
	ADDSP	#4
	MOVW	A, @RW3+4
	BEQ	L_6
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_7
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOVN	A, #11
	PUSHW	A
	MOVW	A, #LS_8
	PUSHW	A
	CALL	___builtin_cover
	ADDSP	#4
	MOVN	A, #1
	BRA	L_7
L_6:
	MOVN	A, #13
	PUSHW	A
	MOVW	A, #LS_9
	PUSHW	A
	CALL	___builtin_cover
	ADDSP	#4
	MOVN	A, #1
	MOVW	@RW3+-2, A
	MOVW	A, _b
	BEQ	L_9
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_f
	POPW	AH
	NEGW	A
	BEQ	L_9
	BRA	L_8
L_9:
	MOVN	A, #0
	MOVW	@RW3+-2, A
L_8:
	MOVW	A, @RW3+-2
	MOVW	_a, A
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_10
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOVN	A, #0
	BRA	L_7
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_11
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
L_7:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#12
	MOV	A, #62
	PUSHW	A
	MOVW	A, #LS_12
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOV	A, #17
	PUSHW	A
	MOVW	A, #LS_13
	PUSHW	A
	CALL	___builtin_cover
	ADDSP	#4
	MOVN	A, #1
	MOVW	_b, A
	MOVL	A, ___builtin_cover_calls
	MOVL	@RW3+-4, A
	MOVL	A, ___builtin_trace_calls
	MOVL	@RW3+-8, A
	MOVN	A, #0
	PUSHW	A
	CALL	_pick
	POPW	AH
	MOVW	@RW3+-10, A
	MOVL	A, ___builtin_cover_calls
	SUBL	A, @RW3+-4
	MOVL	@RW3+-4, A
	MOVL	A, ___builtin_trace_calls
	SUBL	A, @RW3+-8
	MOVL	@RW3+-8, A
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_14
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
	MOVN	A, #1
	MOVW	@RW3+-12, A
	MOVW	A, @RW3+-10
	BNE	L_13
	MOVW	A, _a
	MOVN	A, #1
	CMPW	A
	BNE	L_13
	MOVN	A, #3
	ZEXTW
	CMPL	A, @RW3+-4
	BNE	L_13
	MOVN	A, #4
	ZEXTW
	CMPL	A, @RW3+-8
	BEQ	L_14
	BRA	L_13
L_14:
	MOVN	A, #0
	MOVW	@RW3+-12, A
L_13:
	MOVW	A, @RW3+-12
	BRA	L_18
	MOV	A, #60
	PUSHW	A
	MOVW	A, #LS_15
	PUSHW	A
	CALL	___builtin_trace
	ADDSP	#4
L_18:
	UNLINK
	RET
	.END
