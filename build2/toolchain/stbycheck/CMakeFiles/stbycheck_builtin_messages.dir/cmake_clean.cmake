file(REMOVE_RECURSE
  "../../gen/toolchain/stbycheck/messages/stbycheck_ids.h"
  "CMakeFiles/stbycheck_builtin_messages"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/stbycheck_builtin_messages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
