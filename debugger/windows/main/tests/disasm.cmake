# Tests of the disasm window(s).
