/* A warning first reported at the unit's end counts as an error with
   the letter e: no output file then. */
void f(signed char); void g(void) { f(1000); }
/* WARNING(warnings)@-1 1386: different size: argument type `int' with prototype `signed char': argument 1 */
/* WARNING(as_errors)@-2 1386: different size: argument type `int' with prototype `signed char': argument 1 */
