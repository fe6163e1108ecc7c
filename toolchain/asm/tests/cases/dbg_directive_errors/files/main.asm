// Each fault of the debug directives drops its statement, so only the
// statements that passed leave records; the block checks come from the
// final pass, after every fault of the front end.
	.IMPORT	_ext
	.SECTION	C, CODE
	._FILE	"a.c", 0
	._LANGUAGE	C_V3QN-16, N, S, N
	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"a.c" 0
	._FILE	a.c, 0
	._LINE	x, 1
	._TYPED	Q
	._TYPED	CV
	._TYPED	3
	._BTYPE	16, 1
	._BTYPE	0, 1
	._MEMBER	S, 15, 0, S
	._ARRAY	3, 0
	._ARRAY	3, 1, 2
	._LINE	0, 65536
	._SYMBOL	"e", E, 5, (1
	._POINTER	1, 2
	._CONFIG	E
	._CONFIG	R
	._CONFIG	S, F, 2
	._CONFIG	R
	NOP
	._CONFIG	E
	._CONFIG	S, B
	._SYMBOL	"v", V, 5, E, "_nothere"
	._SYMBOL	"w", V, 5, A, _ext
	._LINE(1)
	._LANGUAGE	c_v3qn, N, S
	._SYMBOL	"s", A, 5
	._SYMBOL	"r", V, 5, A
	._ARRAY	3, 256
	._POINTER	256
	.END
