file(REMOVE_RECURSE
  "libm513_frame.a"
)
