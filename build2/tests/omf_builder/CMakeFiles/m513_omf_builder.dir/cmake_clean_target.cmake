file(REMOVE_RECURSE
  "libm513_omf_builder.a"
)
