/* A loop condition with a side effect: the pointer steps back on every
   test. Where the condition is done before the loop and again at its end,
   each copy must step it. */
char line[4] = { '1', '9', '9', '\0' };

int main(void)
{
  char *p = line + 3;
  while ((*--p += 1) > '9') *p = '0';
  return line[0] == '2' && line[1] == '0' && line[2] == '0' ? 0 : 1;
}
