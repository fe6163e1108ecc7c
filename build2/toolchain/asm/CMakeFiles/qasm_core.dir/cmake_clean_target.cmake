file(REMOVE_RECURSE
  "libqasm_core.a"
)
