file(REMOVE_RECURSE
  "../../../lib/513/include/assert.h"
  "../../../lib/513/include/ctype.h"
  "../../../lib/513/include/errno.h"
  "../../../lib/513/include/float.h"
  "../../../lib/513/include/limits.h"
  "../../../lib/513/include/setjmp.h"
  "../../../lib/513/include/stdarg.h"
  "../../../lib/513/include/stddef.h"
  "../../../lib/513/include/stdio.h"
  "../../../lib/513/include/stdlib.h"
  "../../../lib/513/include/string.h"
  "CMakeFiles/m513_rt_headers"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/m513_rt_headers.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
