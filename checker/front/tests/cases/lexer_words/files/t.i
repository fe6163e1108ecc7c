/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(e_s1): -he;s1 t.i */
/* EXIT(e_s1): 1 */
/* ARGS(s4): -hs4 t.i */
/* EXIT(s4): 1 */
/* ARGS(pa): -hpa t.i */
/* EXIT(pa): 1 */
/* The addressing notes stand at every identifier of their spelling;
   a floating constant without a suffix is noted. */
char __direct c;
/* WARNING(e_s1)@-1 9200: direct addressing is used */
/* WARNING(e_s1)@-2 9506: direct addressing is used */
char direct;
/* WARNING(s4)@-1 9507: direct addressing is used */
char g(void) { return direct; }
/* WARNING(s4)@-1 9507: direct addressing is used */
double d = 1.5;
/* WARNING(pa)@-1 9957: suffix is not specified with floating-point number */
float e = 1.5f;
