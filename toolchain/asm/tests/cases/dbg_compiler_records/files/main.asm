// A compiler's output with its debug directives: the language, two files,
// basic types, a structure tag with members, enumerators, variables in
// each kind of storage, a function with a parameter, blocks and lines.
	._LANGUAGE	C_V3QN-16, W, L, F
	._FILE	"main.c", 0
	._FILE	"defs.h", 1
	._BTYPE	1, 1
	._BTYPE	5, 2
	._BTYPE	15, 0
	._SYMBOL	"point", G, 16, S
	._MEMBER	S, 16, 4, S
	._SYMBOL	"x", M, 5, S, 0, 2
	._TYPED	N
	._SYMBOL	"flags", M, 6, B, 2, 3, 5
	._TYPED	N
	._MEMBER	E
	._SYMBOL	"RED", E, 5, 1
	._SYMBOL	"DOWN", E, 5, 0-200
	._SYMBOL	"BIG", E, 7, 0x12345
	._SYMBOL	"point_t", Y, 16
	.SECTION	D, DATA
_count:
	.DATA.W	0
_table:
	.RES.B	24
	._SYMBOL	"count", V, 5, E, "_count"
	._TYPED	N
	._SYMBOL	"table", V, 5, S, "_table"
	._TYPED	N
	._ARRAY	2, 2, 2, 0, 3, 0
	._SYMBOL	"ptr", V, 1, I, "_ptr"
	._TYPED	N
	._POINTER	2
	.SECTION	C, CODE
	._SYMBOL	"main", F, 5, E, "_main", F
	._FPARAM	S, 1, F
	._SYMBOL	"n", P, 5, R, "RW0"
	._TYPED	N
	._FPARAM	E
	._TYPED	F
	._CONFIG	S, F, 1
	._LINE	0, 10
_main:
	._FUNCTION	"RW3", "RW3", 4
	._CONFIG	S, B
	._SYMBOL	"i", V, 5, A, 0-2
	._LINE	0, 11
	MOV	A, #1
	._LINE	1, 3
	NOP
	._LINE	1, 4
	._SYMBOL	"again", L, 0, S, "L_5"
L_5:
	NOP
	._CONFIG	E
	._CONFIG	R
	._LINE	0, 12
	NOP
	RET
	._CONFIG	E
	.END
