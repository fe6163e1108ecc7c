// Under -@Xcline the diagnostics keep the assembly source's file and
// line whatever ._LINE says.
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
