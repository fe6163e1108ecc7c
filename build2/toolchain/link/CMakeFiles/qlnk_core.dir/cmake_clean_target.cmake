file(REMOVE_RECURSE
  "libqlnk_core.a"
)
