file(REMOVE_RECURSE
  "libm513_cpuinfo.a"
)
