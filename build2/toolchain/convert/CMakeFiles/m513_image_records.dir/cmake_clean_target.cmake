file(REMOVE_RECURSE
  "libm513_image_records.a"
)
