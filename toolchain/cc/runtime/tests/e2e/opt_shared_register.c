/* Variables that are never live at once share a global register: a block
   that uses one of them must not lend that register to a variable of its
   own because another of them, the one recorded last, is idle there
   (mod1 and p1 below; buf2 took their register after the loops). */
static unsigned char u1[8], u2[8];
int bad;

void test(const unsigned char *s1, const unsigned char *s2, int expected)
{
  while (*s1 && *s1 == *s2) s1++, s2++;
  if ((*s1 < *s2 ? -1 : *s1 > *s2) != expected) bad++;
}

int main(void)
{
  unsigned len, i;
  unsigned char *buf1, *buf2, *mod1, *mod2, *p1, *p2;

  for (len = 0; len < 2; len++) {
    p1 = u1;
    buf1 = p1;
    for (i = 0; i < len; i++) *p1++ = 'a';
    mod1 = p1;
    p2 = u2;
    buf2 = p2;
    for (i = 0; i < len; i++) *p2++ = 'a';
    mod2 = p2;
    mod2[0] = 'c';
    mod1[0] = 'c';
    mod2[0] = 'b';
    mod1[0] = 'b';
    mod1[1] = '\0';
    mod2[0] = 169;
    mod1[0] = 169;
    mod1[1] = '\0';
    mod2[0] = 'b';
    test(buf1, buf2, 1);
    mod1[0] = 169;
    mod1[1] = '\0';
    mod2[0] = 170;
    test(buf1, buf2, -1);
    mod1[0] = 170;
    mod1[1] = '\0';
    mod2[0] = 169;
    test(buf1, buf2, 1);
  }
  return bad;
}
