#if 1
#else
 "abc
#endif
#macro M
 "ghi
#endm
#repeat 0
 "jkl
#endm
#else 09
#endif 'x
#pragma 4294967296 "s
