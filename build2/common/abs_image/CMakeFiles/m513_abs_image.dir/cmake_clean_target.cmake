file(REMOVE_RECURSE
  "libm513_abs_image.a"
)
