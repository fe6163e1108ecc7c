// A compiler module's output with the debug directives written by hand:
// an int with its initial value in DCONST, a structure, two arrays, an
// array of structures without initial values, a pointer and a function.
	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"prog.c", 0
	._BTYPE	2, 1
	._BTYPE	5, 2
	._MEMBER	S, 16, 3, S
	._SYMBOL	"a", M, 5, S, 0, 2
	._TYPED	N
	._SYMBOL	"b", M, 2, S, 2, 1
	._TYPED	N
	._MEMBER	E
	.SECTION	INIT, DATA
_count:	.RES.W	1
_s:	.RES.B	3
_tab:	.RES.W	3
_m:	.RES.B	6
	.SECTION	DCONST, CONST
	.DATA.W	0x1234
	.DATA.W	0xFFFF
	.DATA.B	7
	.DATA.W	1, 2, 3
	.DATA.B	10, 11, 12, 13, 14, 15
	.SECTION	D, DATA
_pts:	.RES.B	6
_p:	.RES.W	1
	.SECTION	C, CODE
	._LINE	0, 1
_main:	RET
	._SYMBOL	"count", V, 5, E, "_count"
	._TYPED	N
	._SYMBOL	"s", V, 16, E, "_s"
	._TYPED	N
	._SYMBOL	"tab", V, 5, S, "_tab"
	._TYPED	N
	._ARRAY	2, 1, 2, 0
	._SYMBOL	"m", V, 2, E, "_m"
	._TYPED	N
	._ARRAY	1, 2, 1, 0, 2, 0
	._SYMBOL	"pts", V, 16, E, "_pts"
	._TYPED	N
	._ARRAY	3, 1, 1, 0
	._SYMBOL	"p", V, 5, E, "_p"
	._TYPED	N
	._POINTER	1
	._SYMBOL	"main", F, 5, E, "_main", F
	.END
