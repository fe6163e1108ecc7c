/* ARGS(none): -zfe=Lbinary t.i */
/* EXIT(none): 2 */
/* ARGS(m): -zfe=Lbinary -hm t.i */
/* EXIT(m): 2 */
/* A binary constant of 65 digits after its zeros is noted whatever the
   items; 64 are not, however many zeros lead; the compiler's warning on
   32 bits overflowing is not given. */
unsigned long b65 = 0b11111111111111111111111111111111111111111111111111111111111111111;
/* WARNING@-1 8314: too large integer constant for radix 2 */
unsigned long b64 = 0b0001111111111111111111111111111111111111111111111111111111111111111;
/* Its value is all ones, not its low 32 bits (here 0). */
char all_ones[0b10000000000000000000000000000000000000000000000000000000000000000 == 0xFFFFFFFFUL ? 1 : -1];
/* WARNING@-1 8314: too large integer constant for radix 2 */
/* An exponent letter followed by a letter is taken without digits; a
   sign without digits is still an error. */
float f1 = 1.5ef;
float f2 = 1.5e+f;
/* ERROR@-1 4049: no digits of floating exponent part */
