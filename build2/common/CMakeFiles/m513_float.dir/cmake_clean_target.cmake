file(REMOVE_RECURSE
  "libm513_float.a"
)
