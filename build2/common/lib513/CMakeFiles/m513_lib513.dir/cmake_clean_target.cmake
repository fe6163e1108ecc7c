file(REMOVE_RECURSE
  "libm513_lib513.a"
)
