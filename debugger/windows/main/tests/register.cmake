# Tests of the register window(s).
