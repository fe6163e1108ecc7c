#else
 l2
#elif 1
 l4
#endif
 l6
#ifdef
 l8_no_group
#ifndef 12
 l10_no_group
#ifdef "name"
 l12_no_group
#endif
#include "open.inc"
#endif
 l16
#if 1
 l18_open_at_end
