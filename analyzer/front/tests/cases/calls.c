/* Calls by name and through a pointer, also in a loop condition. */
void sink(char *p, long n);
int (*hook)(int);
void run(char *s)
{
  sink(s, 3L);
  hook(1);
  (*hook)(2);
  while (hook(3))
    sink(s + 1, sizeof s);
}
