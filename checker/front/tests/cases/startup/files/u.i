/* A warning first reported at the unit's end counts as an error with
   the letter e: no output file then. */
static char s;
/* WARNING(warnings)@-1 1204: static symbol `s' unused */
/* WARNING(as_errors)@-2 1204: static symbol `s' unused */
