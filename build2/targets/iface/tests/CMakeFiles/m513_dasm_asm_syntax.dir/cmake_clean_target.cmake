file(REMOVE_RECURSE
  "libm513_dasm_asm_syntax.a"
)
