	._LANGUAGE	C_V3QN-16, N, L, F
	._FILE	"k0g_model_l.c", 0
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
	.PROGRAM	k0g_model_l
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA_k0g_model_l, DATA, ALIGN=2
FAR_DATA_S:

	.ALIGN	2
	.GLOBAL	_count
_count:
	.RES.B	2

	.ALIGN	2
	.GLOBAL	_text
_text:
	.RES.B	4
FAR_DATA_E:

	.SECTION	DCLEAR, CONST, ALIGN=2
	.DATA.L	FAR_DATA_S
	.DATA.H	FAR_DATA_E - FAR_DATA_S

	.SECTION	CODE_k0g_model_l, CODE, ALIGN=1
	._SYMBOL	"get", F, 5, E, "_get", F
	._FPARAM	S, 1, F
	._SYMBOL	"q", P, 5, A, 6
	._TYPED	F
	._POINTER	1
	._TYPED	F
	._FPARAM	E
	._FPARAM	S, 1, F
	._SYMBOL	"", P, 5, A, 0
	._TYPED	F
	._POINTER	1
	._TYPED	F
	._FPARAM	E
	._TYPED	F
	._CONFIG	S, F, 1
	._LINE	0, 4
;-------begin_of_function
	.GLOBAL	_get
_get:
	LINK	#0
	PUSHW	(RW0)
	._FUNCTION	"RW3", "RW3", 4
	._CONFIG	S, B
	._LINE	0, 6
	MOVL	A, @RW3+6
	MOVW	RW0, A
	SWAPW
	MOV	ADB, A
	MOVW	RW0, ADB:@RW0
	MOV	A, #bnksym _count
	MOV	ADB, A
	MOVW	A, RW0
	ADDW	A, ADB:_count
	._LINE	0, 7
	._CONFIG	E
	POPW	(RW0)
	UNLINK
	RETP
	._CONFIG	E
	._SYMBOL	"text", V, 2, E, "_text"
	._TYPED	F
	._POINTER	1
	._TYPED	F
	._SYMBOL	"count", V, 5, E, "_count"
	._TYPED	F
	.END
