file(REMOVE_RECURSE
  "libm513_wvdi_host.a"
)
