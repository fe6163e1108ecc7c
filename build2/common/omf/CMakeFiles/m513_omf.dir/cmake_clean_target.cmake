file(REMOVE_RECURSE
  "libm513_omf.a"
)
