/* ccores: -zfe=o */
/* model: M */
/* int_hooks.c with the letter switch o, under which the compiler declares
   __builtin_cover and __builtin_trace itself, called far in model M. */
#include "int_hooks.c"
