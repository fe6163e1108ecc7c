# Empty dependencies file for m513_dasm_asm_syntax.
# This may be replaced when dependencies are built.
