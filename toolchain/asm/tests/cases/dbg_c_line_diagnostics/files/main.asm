// After ._LINE the diagnostics name the C file and line: the ._FILE of
// that number, else the source file table's file of that number.
	.SECTION	C, CODE
	._LANGUAGE	C_V3QN-16, N, S, N
	._FILE	"prog.c", 2
	FOO
	._LINE	2, 57
	FOO
	MOV	A, #UNDEF
	._LINE	0, 8
	FOO
	.END
