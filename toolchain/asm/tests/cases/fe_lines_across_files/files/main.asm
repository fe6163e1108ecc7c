// Diagnostics after includes, macro expansions, skipped groups, continued
// lines and line directives name the right file and line.
 .SECTION C, CODE
#include "inc.h"
 , after_include
#macro M
 nop
 , in_macro
#endm
 M
 , after_macro
#if 0
 , skipped
#endif
 .HEADING a, \
   b, \
   c, 12AB
 , after_joints
/* a comment
 over lines */ , after_comment
#line 100 "other.asm"
 , at_100
