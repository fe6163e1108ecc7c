/* ARGS(none): t.i */
/* EXIT(none): 1 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 1 */
/* The compiler's warnings on an octal 9, on each \x and on a wide
   constant too long print under check numbers (the last always). */
char o = 09;
/* WARNING(m)@-1 8013: numeric octal constant contains `8' or `9' */
char *p = "\x41\x42";
/* WARNING(m)@-1 8043: pointer variable is specified escape sequence `\x' */
/* WARNING(m)@-2 8043: pointer variable is specified escape sequence `\x' */
char q = (char)L'ab';
/* WARNING@-1 8302: character constant too long */
