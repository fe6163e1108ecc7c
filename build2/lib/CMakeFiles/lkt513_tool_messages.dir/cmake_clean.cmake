file(REMOVE_RECURSE
  "../gen/lib/messages/lkt513_librarian_ids.h"
  "../gen/lib/messages/lkt513_linker_ids.h"
  "513/lkt513_a.msg"
  "513/lkt513_e.msg"
  "CMakeFiles/lkt513_tool_messages"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/lkt513_tool_messages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
