file(REMOVE_RECURSE
  "libm513_platform.a"
)
