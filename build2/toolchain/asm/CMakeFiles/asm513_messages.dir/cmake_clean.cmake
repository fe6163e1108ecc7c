file(REMOVE_RECURSE
  "../../gen/toolchain/asm/messages/asm513_ids.h"
  "../../lib/513/asm513_a.msg"
  "../../lib/513/asm513_e.msg"
  "../../lib/513/asm513_s.msg"
  "CMakeFiles/asm513_messages"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/asm513_messages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
