// A compiler's output with its debug directives, for the typed local
// symbol list: basic types, a structure tag, enumerators, variables of
// each storage, an array, a pointer, a function with a parameter and a
// block with a local variable and a label, a label after the block and
// a variable after the function.
	._LANGUAGE	C_V3QN-16, W, L, F
	._FILE	"c4.c", 0
	._BTYPE	1, 1
	._SYMBOL	"point", G, 16, S
	._MEMBER	S, 16, 4, S
	._SYMBOL	"x", M, 5, S, 0, 2
	._TYPED	N
	._MEMBER	E
	._SYMBOL	"RED", E, 5, 1
	._SYMBOL	"DOWN", E, 5, 0-200
	.SECTION	D4, DATA
_count:
	.DATA.W	0
_table:
	.RES.B	24
_origin:
	.RES.B	4
	._SYMBOL	"count", V, 5, E, "_count"
	._TYPED	N
	._SYMBOL	"table", V, 5, S, "_table"
	._TYPED	N
	._ARRAY	2, 2, 2, 0, 3, 0
	._SYMBOL	"origin", V, 16, E, "_origin"
	._TYPED	N
	._SYMBOL	"ptr", V, 1, I, "_ptr"
	._TYPED	N
	._POINTER	2
	.SECTION	C4, CODE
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
	._SYMBOL	"again", L, 0, S, "L_5"
L_5:
	NOP
	._CONFIG	E
	._CONFIG	R
	._LINE	0, 12
	._SYMBOL	"done", L, 0, S, "L_6"
L_6:
	RET
	._CONFIG	E
	._SYMBOL	"later", V, 5, S, "_count"
	._TYPED	N
	.END
