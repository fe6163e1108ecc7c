/* ccores: -zfe=Llonglong */
/* The 64-bit long long in statements (-zfe=Llonglong): conditions, the
 * conditional operator, increments, compound shifts, a switch on a long
 * long, a loop sum, arrays through pointers, the logical operators,
 * long long indexes and pointer differences.
 * Exit 0 on success, else the number of the first wrong check. */
typedef long long ll;
typedef unsigned long long ull;
volatile ll v = -5;
ll nabs(ll x) { return x < 0 ? -x : x; }
ll mx(ll a, ll b) { return a > b ? a : b; }
int sw(ll x) { switch (x) { case 1: return 10; case 0x100000000LL: return 20; case -1: return 30; default: return 40; } }
int arr[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
volatile ll k7 = 7;
/* Long long indexes, pointer differences and pointers through long long;
 * the shorter types widened and cut back. */
static int pointers(void) {
  int *p = arr;
  ll d;
  unsigned long long a;
  if (arr[k7] != 7) return 101;
  if (*(p + k7) != 7) return 102;
  d = &arr[9] - &arr[2];
  if (d != 7) return 103;
  a = (unsigned long long)(unsigned long)(char *)p;
  if ((int *)(unsigned long)a != p) return 104;
  {
    signed char c = -3; unsigned char uc = 250; short s = -1000;
    ll x = c, y = uc, z = s;
    if (x != -3 || y != 250 || z != -1000) return 105;
    c = (signed char)(x * 2); if (c != -6) return 106;
  }
  return 0;
}

int main(void) {
  ll x = v, y;
  ull u = 3;
  int i;
  if (nabs(x) != 5) return 1;
  if (mx(x, 7) != 7) return 2;
  if (!x) return 3;
  if (x) ; else return 4;
  y = x++;
  if (y != -5 || x != -4) return 5;
  --x; x--;
  if (x != -6) return 6;
  x <<= 2; if (x != -24) return 7;
  x >>= 1; if (x != -12) return 8;
  u <<= 40; u |= 1; if ((u >> 40) != 3 || (u & 1) != 1) return 9;
  if (sw(1) != 10 || sw(0x100000000LL) != 20 || sw(-1) != 30 || sw(2) != 40) return 10;
  for (i = 0, y = 0; i < 10; i++) y += (ll)i * 0x10000000LL;
  if (y != 45 * 0x10000000LL) return 11;
  { ll a[3]; ll *p = a; a[0] = 1; a[1] = 2; a[2] = 3; if (p[1] + *(p + 2) != 5) return 12; }
  { ll z = (x && y) ? 1 : 0; if (z != 1) return 13; }
  if ((int)(v >> 63) != -1) return 14;
  if (-v != 5 || ~v != 4) return 15;
  return pointers();
}
