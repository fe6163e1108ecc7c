file(REMOVE_RECURSE
  "libm513_qlib.a"
)
