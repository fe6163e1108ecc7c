	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"k0g_symbols.c", 0
	._BTYPE	1, 1
	._BTYPE	2, 1
	._BTYPE	3, 2
	._BTYPE	4, 2
	._BTYPE	5, 2
	._BTYPE	6, 2
	._BTYPE	7, 4
	._BTYPE	8, 4
	._BTYPE	11, 4
	._BTYPE	12, 8
	._BTYPE	13, 8
	._BTYPE	15, 0
	._MEMBER	S, 16, 2, S
	._SYMBOL	"mode", M, 6, B, 0, 2, 14
	._TYPED	N
	._SYMBOL	"level", M, 6, B, 0, 3, 11
	._TYPED	N
	._MEMBER	E
	._SYMBOL	"flags", G, 16, S
	.PROGRAM	k0g_symbols
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_state
_state:
	.RES.B	2
	.GLOBAL	_shared

	.ALIGN	2
LI_1:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_a
_a:
	.RES.B	24

	.SECTION	CODE, CODE, ALIGN=1
	._SYMBOL	"helper", F, 5, S, "_helper", F
	._FPARAM	S, 1, F
	._SYMBOL	"x", P, 5, A, 4
	._TYPED	N
	._FPARAM	E
	._FPARAM	S, 1, F
	._SYMBOL	"", P, 5, A, 0
	._TYPED	N
	._FPARAM	E
	._TYPED	N
	._CONFIG	S, F, 1
	._LINE	0, 10
;-------begin_of_function
_helper:
	LINK	#0
	._FUNCTION	"RW3", "RW3", 2
	._CONFIG	S, B
	._LINE	0, 12
	MOVW	A, @RW3+4
	ADDW	A, LI_1
	._LINE	0, 13
	._CONFIG	E
	UNLINK
	RET
	._CONFIG	E
	._SYMBOL	"total", F, 5, E, "_total", F
	._FPARAM	S, 1, V
	._SYMBOL	"n", P, 5, A, 4
	._TYPED	N
	._SYMBOL	"__builtin_va_alist", P, 5, A, 6
	._TYPED	N
	._FPARAM	E
	._FPARAM	S, 1, V
	._SYMBOL	"", P, 5, A, 0
	._TYPED	N
	._FPARAM	E
	._TYPED	N
	._CONFIG	S, F, 1
	._LINE	0, 15
;-------begin_of_function
	.GLOBAL	_total
_total:
	LINK	#0
	._FUNCTION	"RW3", "RW3", 2
	._CONFIG	S, B
	._LINE	0, 17
	MOVW	A, @RW3+4
	._LINE	0, 18
	._CONFIG	E
	UNLINK
	RET
	._CONFIG	E
	._SYMBOL	"tick", F, 15, E, "_tick", I
	._FPARAM	S, 0, F
	._FPARAM	E
	._FPARAM	S, 0, F
	._FPARAM	E
	._TYPED	N
	._CONFIG	S, F, 1
	._LINE	0, 20
;-------begin_of_function
	.GLOBAL	_tick
_tick:
	LINK	#0
	._FUNCTION	"RW3", "RW3", 14
	._CONFIG	S, B
	._LINE	0, 22
	INCW	LI_1
	._LINE	0, 23
	._CONFIG	E
	UNLINK
	RETI
	._CONFIG	E
	._SYMBOL	"use", F, 5, E, "_use", F
	._FPARAM	S, 1, F
	._SYMBOL	"p", P, 5, A, 4
	._TYPED	N
	._FPARAM	E
	._FPARAM	S, 1, F
	._SYMBOL	"", P, 5, A, 0
	._TYPED	N
	._FPARAM	E
	._TYPED	N
	._CONFIG	S, F, 1
	._LINE	0, 25
;-------begin_of_function
	.GLOBAL	_use
_use:
	LINK	#2
	PUSHW	(RW0)
	._FUNCTION	"RW3", "RW3", 6
	._CONFIG	S, B
	._SYMBOL	"local", V, 5, A, -2
	._TYPED	N
	._LINE	0, 27
	MOVW	A, @RW3+4
	MOVW	@RW3+-2, A
	._LINE	0, 28
L_8:
	._SYMBOL	"again", L, 0, S, "L_8"
	._LINE	0, 29
	MOVW	A, @RW3+-2
	PUSHW	A
	CALL	_helper
	POPW	AH
	ADDW	A, _shared
	ADDW	@RW3+-2, A
	._LINE	0, 30
	MOVW	A, @RW3+-2
	BP	L_10
	._LINE	0, 31
	BRA	L_8
	._LINE	0, 32
L_10:
	MOVW	A, @RW3+-2
	ADDW	A, _a+12
	MOVW	RW0, A
	MOV	A, _state+1
	MOV	R0, #10
	LSLW	A, R0
	MOV	R0, #13
	LSRW	A, R0
	ADDW	A, RW0
	._LINE	0, 33
	._CONFIG	E
	POPW	(RW0)
	UNLINK
	RET
	._CONFIG	E
	._SYMBOL	"a", V, 5, E, "_a"
	._TYPED	N
	._ARRAY	2, 2, 2, 0, 3, 0
	._TYPED	N
	._SYMBOL	"hidden", V, 5, S, "LI_1"
	._TYPED	N
	._SYMBOL	"shared", V, 5, I, "_shared"
	._TYPED	N
	._SYMBOL	"state", V, 16, E, "_state"
	._TYPED	N
	.END
