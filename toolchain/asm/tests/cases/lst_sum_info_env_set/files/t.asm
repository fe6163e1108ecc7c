// Paths from the environment, option files named on the command line,
// and an include file whose name takes two lines.
#include "a_long_directory_name_for_the_listing/include_file.inc"
 .SECTION CODE1, CODE, ALIGN=2
 NOP
 .END
