/* Source-line comments: one per new line (line 5 holds two statements),
   again after a labelled block; with srcin the line's text, cut at 69
   characters, and a full piece ending in the first byte of a two-byte
   character loses that byte. */
int x, y; void f(void) { x = 1; y = 2;
  if (x)
    y = 3;
  x = y + 1; /* a comment that makes this line longer than sixty-nine characters */
  y = 4;     /* xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx‚ ‚  */
}
