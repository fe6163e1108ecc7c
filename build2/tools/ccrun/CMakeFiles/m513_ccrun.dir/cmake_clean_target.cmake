file(REMOVE_RECURSE
  "libm513_ccrun.a"
)
