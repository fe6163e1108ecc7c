file(REMOVE_RECURSE
  "libstbycheck_core.a"
)
