/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* A star and a slash outside a comment: one note, then the tokens (the
   note's text would end this comment: runs/m/stdout holds it). */
char x = 2 */ 1;
/* WARNING(m)@-1 8058 */
/* ERROR@-2 4062: syntax error near `/' */
