file(REMOVE_RECURSE
  "libm513_msg.a"
)
