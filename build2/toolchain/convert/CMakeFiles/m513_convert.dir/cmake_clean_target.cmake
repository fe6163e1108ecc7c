file(REMOVE_RECURSE
  "libm513_convert.a"
)
