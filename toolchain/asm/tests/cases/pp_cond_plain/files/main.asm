#define DEF 1
#if DEF > 1                ; a comment outside test mode
 big
 bigger
#elif !DEF
 none
#else
 one DEF
#endif
#
#endif
 last
#ifdef DEF
 open
