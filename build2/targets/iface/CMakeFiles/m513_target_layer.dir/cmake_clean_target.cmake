file(REMOVE_RECURSE
  "libm513_target_layer.a"
)
