; The object the linker's fuzz target links with a fuzzed library: it
; asks for the names the seed libraries define.
	.PROGRAM uses
	.IMPORT _sub, _helper, _zzz, _f0, _f9
	.SECTION CODE, CODE
start:
	CALL _sub
	CALL _helper
	CALL _zzz
	CALL _f0
	CALL _f9
	RET
	.END start
