/* Constants beyond their target's range; the 4-bit b holds 0 to 15. */
char c = 300;
unsigned char u = -1;
int i = 40000;
long l = 70000;
struct s { unsigned b:4; } *p;
int f(char d) {
  switch (d) { case 300: break; }
  return d == 300 || p->b == 16 || p->b == 15;
}
enum { A = 40000 };
