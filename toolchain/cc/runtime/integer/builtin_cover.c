/* __builtin_cover: a coverage mark. A program built for coverage calls it
   where a mark stands; at run time it only counts the calls, so that a
   debugger or the program itself can read how often marks were passed.
   The count stops at its largest value instead of wrapping. */
unsigned long __builtin_cover_calls;

void __builtin_cover(void)
{
    if (__builtin_cover_calls != 0xFFFFFFFFUL)
        ++__builtin_cover_calls;
}
