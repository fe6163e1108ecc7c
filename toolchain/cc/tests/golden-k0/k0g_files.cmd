chip KQ51254
args -g
# The debug header: ._LANGUAGE with the model S (near data: N); the file
# list starts with the header t.h (the first line marker), so the source
# file is written first as file 0 and t.h follows as 1; the twelve
# ._BTYPE lines in table order; the typedef name (Y) and the first tag
# (16) with its ._MEMBER block before its G line. twice lies in t.h: its
# lines are in file 1. Each function: its symbol and parameters, the
# type chain, ._CONFIG S, F, 1 and ._LINE of its first marker before
# the text, ._FUNCTION with the stack count and ._CONFIG S, B after the
# prologue, ._CONFIG E before the epilogue (the closing brace's ._LINE is
# not repeated: its own marker wrote it right before), ._CONFIG E after
# the return; the global objects at the end.
# main checks what it did: ccrun runs it with -g to exit 0.
