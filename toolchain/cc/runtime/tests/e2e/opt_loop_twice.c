/* A loop condition that is a compound assignment to an lvalue with a
   side effect: the pointer or the index steps on every test. Where the
   condition is done before the loop and again at its end, each copy must
   step it. */
char line[4] = { '1', '9', '9', '\0' };
int v[3] = { 9, 9, 1 };

int main(void)
{
  char *p = line + 3;
  int i = 0;
  while ((*--p += 1) > '9') *p = '0';
  while ((v[i++] += 1) > 9) ;
  if (line[0] != '2' || line[1] != '0' || line[2] != '0') return 1;
  return i == 3 ? 0 : 2;
}
