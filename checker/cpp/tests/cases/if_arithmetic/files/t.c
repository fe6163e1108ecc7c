/* ARGS(a): t.c t.i */
/* EXIT(a): 0 */
/* ARGS(t): -Xt t.c t.i */
/* EXIT(t): 1 */
#if -1 < 0u
int minus_one_below_zero_unsigned;
#else
/* Against `0u` the -1 becomes the largest unsigned value, so the comparison is false. */
int unsigned_compare;
#endif
#if -1 < 0
int signed_compare;
#endif
#if 2147483648 < 0
int big_negative;
#else
int big_unsigned;
#endif
#if 0xFFFFFFFF >> 31 == 1 && (-1 >> 31) == -1 && 1 ? -1 : 0u
int shifts;
#endif
#if 1/0 || 1%0
int division_by_zero;
#endif
#if (-2147483647 - 1) / -1 == (-2147483647 - 1) && (-2147483647 - 1) % -1 == 0
/* Needs the lowest 32-bit value divided by -1 to give itself back; a plain signed division would
   overflow. */
int most_negative;
#endif
#if 017 == 15 && 019 == 17 && 'ab' == 0x6162 && '\377' == 255 && 'abcde' == 0x61626364 && L'\x41' == 65
int constants;
#endif
#if UNDEFINED || defined UNDEFINED
#elif defined(UNDEFINED) == 0
int undefined_is_zero;
#endif
#if
int empty_if;
#else
int empty_if_else;
#endif
