file(REMOVE_RECURSE
  "libm513_i64.a"
)
