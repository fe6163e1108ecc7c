file(REMOVE_RECURSE
  "libtorture_scan_core.a"
)
