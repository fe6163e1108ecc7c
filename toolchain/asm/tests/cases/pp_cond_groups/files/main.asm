#define DEF 1
// A chain takes its first true part only
#if 0
 a0
#elif 0
 a1
#elif DEF
 a2_taken
#elif 1
 a3
#else
 a4
#endif
// Once a part was taken, later conditions are not evaluated
#if 1
 b0_taken
#elif 1/0
 b1
#elif (
 b2
#else
 b3
#endif
#if 0
 c0
#elif 1/0
 c1
#else
 c2_taken
#endif
// #else twice
#if 0
 d0
#else
 d1_taken
#else
 d2
#endif
#if 1
 e0_taken
#else
 e1
#else
 e2
#endif
// Nested groups
#if 1
 f0_taken
#if 0
 f1
#else
 f2_taken
#endif
 f3_taken
#endif
// Groups inside a skipped group are counted
#if 0
#if (
 g0
#else
 g1
#endif
#ifdef DEF
#elif 1
#endif
#ifndef DEF
#else
#endif
 g2
#elif 1
 g3_taken
#else
 g4
#endif
// #ifdef and #ifndef
#ifdef DEF
 h0_taken
#endif
#ifdef NODEF
 h1
#endif
#ifndef NODEF
 h2_taken
#endif
#ifndef DEF
 h3
#else
 h4_taken
#endif
#ifdef __QASM__
 h5_taken
#endif
#if defined(DEF) && !defined(NODEF)
 h6_taken
#endif
// Directive names in any case, blanks after "#"
#If 0
 i0
#  ELSE
 i1_taken
# endif
#	IfDef DEF
 i2_taken
#eLiF 1
 i3
#EndIf
#if(0)
 i4
#endif
// Not directives: ordinary lines
#foo DEF
#123 DEF
#ifdefDEF
#
#   // a lone "#" with a comment
 end DEF
