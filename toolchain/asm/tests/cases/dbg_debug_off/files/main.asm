// With .DEBUG OFF a debug directive is only a comment: no check, no
// record, no line entry, and the C line stays; ON brings them back. The
// language name is kept in upper case.
	.SECTION	C, CODE
	._LANGUAGE	c_v3qn-16, N, M, N
	._FILE	"a.c", 0
	.DEBUG	OFF
	._BTYPE	99, 1
	._LINE	0, 40
	MOV	A, #UNDEF
	.DEBUG	ON
	._BTYPE	1, 1
	._LINE	0, 41
	NOP
	.END
