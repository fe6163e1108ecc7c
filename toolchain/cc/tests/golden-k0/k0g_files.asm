	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"k0g_files.c", 0
	._FILE	"t.h", 1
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
	._SYMBOL	"byte", Y, 2
	._TYPED	N
	._MEMBER	S, 16, 4, S
	._SYMBOL	"x", M, 5, S, 0, 2
	._TYPED	N
	._SYMBOL	"y", M, 5, S, 2, 2
	._TYPED	N
	._MEMBER	E
	._SYMBOL	"point", G, 16, S
	.PROGRAM	t
	.LIBRARY	"lib513s.lib"

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_origin
_origin:
	.RES.B	4
	.GLOBAL	_flag
_flag:
	.RES.B	1

	.SECTION	CODE, CODE, ALIGN=1
	._SYMBOL	"twice", F, 5, S, "_twice", F
	._FPARAM	S, 1, F
	._SYMBOL	"v", P, 5, A, 4
	._TYPED	N
	._FPARAM	E
	._FPARAM	S, 1, F
	._SYMBOL	"", P, 5, A, 0
	._TYPED	N
	._FPARAM	E
	._TYPED	N
	._CONFIG	S, F, 1
	._LINE	1, 3
;-------begin_of_function
_twice:
	LINK	#0
	._FUNCTION	"RW3", "RW3", 2
	._CONFIG	S, B
	._LINE	1, 5
	MOVW	A, @RW3+4
	ADDW	A, @RW3+4
	._LINE	1, 6
	._CONFIG	E
	UNLINK
	RET
	._CONFIG	E
	._SYMBOL	"main", F, 5, E, "_main", F
	._FPARAM	S, 0, F
	._FPARAM	E
	._FPARAM	S, 0, F
	._FPARAM	E
	._TYPED	N
	._CONFIG	S, F, 1
	._LINE	0, 4
;-------begin_of_function
	.GLOBAL	_main
_main:
	LINK	#2
	._FUNCTION	"RW3", "RW3", 4
	._CONFIG	S, B
	._LINE	0, 6
	MOVN	A, #2
	PUSHW	A
	CALL	_twice
	POPW	AH
	MOVW	_origin, A
	._LINE	0, 7
	MOVN	A, #1
	MOV	_flag, A
	._LINE	0, 8
	MOVW	A, _origin
	MOVN	A, #4
	CMPW	A
	BNE	L_5
	MOV	A, _flag
	MOVN	A, #1
	CMPW	A
	BNE	L_5
	MOVN	A, #0
	MOVW	@RW3+-2, A
	BRA	L_6
L_5:
	MOVN	A, #1
	MOVW	@RW3+-2, A
L_6:
	MOVW	A, @RW3+-2
	._LINE	0, 9
	._CONFIG	E
	UNLINK
	RET
	._CONFIG	E
	._SYMBOL	"flag", V, 2, E, "_flag"
	._TYPED	N
	._SYMBOL	"origin", V, 16, E, "_origin"
	._TYPED	N
	.END
