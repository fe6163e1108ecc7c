file(REMOVE_RECURSE
  "libwd513s1_core.a"
)
