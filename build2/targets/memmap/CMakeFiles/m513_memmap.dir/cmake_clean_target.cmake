file(REMOVE_RECURSE
  "libm513_memmap.a"
)
