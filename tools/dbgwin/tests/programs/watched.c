/* main calls work(3) without end; each call stores {3, 6} in origin and 6 in table[3]. */
struct point {
  int x;
  int y;
};
int table[8];
struct point origin;

int work(int n) {
  int local[4];
  struct point p;
  int i;
  for (i = 0; i < 4; i++) local[i] = n + i;
  p.x = n;
  p.y = n * 2;
  origin = p;
  table[n & 7] = p.y;
  return local[2] + p.x;
}

int main(void) {
  int r = 0;
  for (;;) r += work(3);
  return r;
}
