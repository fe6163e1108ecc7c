// Inside a structure body a debug directive is checked and then only
// listed: no record, and ._LINE leaves the C line as it was.
	.SECTION	C, CODE
	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"a.c", 0
S1	.STRUCT
	.DATA.B	0
	._BTYPE	2, 1
	._LINE	0, 70
	._TYPED	Q
	._BTYPE	0, 1
	._TYPED	C C
	._TYPED
S1	.ENDS
	FOO
	._BTYPE	3, 1
	.END
