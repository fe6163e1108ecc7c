# Tests of the source window(s).
