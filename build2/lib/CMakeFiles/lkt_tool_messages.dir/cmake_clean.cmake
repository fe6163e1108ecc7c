file(REMOVE_RECURSE
  "../gen/lib/messages/lkt_converters_ids.h"
  "CMakeFiles/lkt_tool_messages"
  "lkt_a.msg"
  "lkt_e.msg"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/lkt_tool_messages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
