/* Character escapes, a two-character constant and an LL suffix. */
int a = '\q';
int b = 'ab';
int c = '\a';
int d = '\x41';
long e = 1LL;
