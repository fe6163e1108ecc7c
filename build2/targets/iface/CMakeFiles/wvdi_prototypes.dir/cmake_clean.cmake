file(REMOVE_RECURSE
  "../../generated/targets/iface/exports.h"
  "CMakeFiles/wvdi_prototypes"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/wvdi_prototypes.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
