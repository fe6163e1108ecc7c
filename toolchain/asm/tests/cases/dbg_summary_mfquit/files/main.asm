// The compiler's level raises the module's status above the assembler's
// own (no diagnostics here), the model byte carries the flag in bit 7,
// and under -mfquit the ._FILE names are written empty.
	.SECTION	C, CODE
	._LANGUAGE	C_V3QN-16, F, U, F
	._FILE	"main.c", 0
	._FILE	"main.h", 1
	._LINE	1, 9
	NOP
	.END
