# Tests of the memory window(s).
