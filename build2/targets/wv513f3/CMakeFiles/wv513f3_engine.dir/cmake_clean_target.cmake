file(REMOVE_RECURSE
  "libwv513f3_engine.a"
)
