/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(e_s1_s3): -he;s1;s3 t.i */
/* EXIT(e_s1_s3): 1 */
/* The asm statement's notes; the third only for the keyword without
   underscores. */
void g(void) { asm("nop"); }
/* WARNING(e_s1_s3)@-1 9100: asm statement is used */
/* WARNING(e_s1_s3)@-2 9503: asm statement is used */
/* WARNING(e_s1_s3)@-3 9504: asm statement is used */
void h(void) { __asm("nop"); }
/* WARNING(e_s1_s3)@-1 9100: asm statement is used */
/* WARNING(e_s1_s3)@-2 9503: asm statement is used */
