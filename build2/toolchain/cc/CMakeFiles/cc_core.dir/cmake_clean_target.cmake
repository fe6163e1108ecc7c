file(REMOVE_RECURSE
  "libcc_core.a"
)
