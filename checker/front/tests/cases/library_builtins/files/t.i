/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(pa): -hpa t.i */
/* EXIT(pa): 1 */
/* The C library is declared without its option: its string functions
   are noted when called by name, not through a pointer, nor a strcpy of
   a literal, which the front end makes a memcpy. */
char buf[8];
unsigned (*p)(const char *) = strlen;
void g(const char *s) {
  memcpy(buf, s, 2u);
  /* WARNING(pa)@-1 9952: the same name with string handling function of ANSI C standard library is expected */
  strcpy(buf, s);
  /* WARNING(pa)@-1 9952 */
  strcpy(buf, "ab");
  buf[0] = (char)strlen(s);
  /* WARNING(pa)@-1 9952 */
  buf[1] = (char)p(s);
}
