file(REMOVE_RECURSE
  "libstbycheck_fixture.a"
)
