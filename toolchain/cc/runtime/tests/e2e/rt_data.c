/* Near data as the start-up code leaves it: initialised objects copied
   from their images, uninitialised ones cleared; structure copies,
   structure arguments and returned structures. Each check that fails gives its own status. */
struct rec {
  char tag;
  int count;
  long total;
  char name[5];
};

int near_int = 1234;
long near_long = -305419896L;
char near_text[] = "near";
/* The initial value is an address plus 2, so the start-up image must hold a resolved address:
   *near_ptr is near_text[2], the 'a'. */
const char *near_ptr = near_text + 2;
struct rec near_rec = {'r', -7, 100000L, "abc"};
int *near_addr = &near_int;
int near_zero[8];
static char near_zero_byte;
static long near_zero_long;
/* A lone char ahead of an int: if the copy lost its place over the odd size, after_odd would not
   read 77. */
char odd_init = 'o';
int after_odd = 77;

static struct rec make_rec(char tag, int count) {
  struct rec r;
  r.tag = tag;
  r.count = count;
  r.total = count + 100000L;
  r.name[0] = 'x';
  r.name[1] = 'y';
  r.name[2] = 0;
  return r;
}

/* A structure passed by value: the callee's copy, not the caller's. */
static int sum_rec(struct rec r) {
  /* Taking 100000 off in long arithmetic first brings the total back into int range: for made it
     is 100012 - 100000 = 12. */
  int sum = r.tag + r.count + (int)(r.total - 100000L) + r.name[0];
  /* Written to the parameter alone; main then checks that its own object still has the old count. */
  r.count = -1;
  return sum;
}

static int counter(void) {
  /* One static local is cleared and the other initialised, so the first call gives 10 + 1 = 11 and
     the second 12. */
  static int calls;
  static int start = 10;
  return start + ++calls;
}

int main(void) {
  struct rec copy;
  struct rec made;
  int i;
  if (near_int != 1234) return 1;
  if (near_long != -305419896L) return 2;
  if (near_text[0] != 'n' || near_text[3] != 'r' || near_text[4] != 0) return 3;
  if (*near_ptr != 'a' || near_addr != &near_int || *near_addr != 1234) return 4;
  if (near_rec.tag != 'r' || near_rec.count != -7 || near_rec.total != 100000L) return 5;
  if (near_rec.name[0] != 'a' || near_rec.name[2] != 'c' || near_rec.name[3] != 0 || near_rec.name[4] != 0) return 6;
  for (i = 0; i < 8; i++)
    if (near_zero[i] != 0) return 7;
  if (near_zero_byte != 0 || near_zero_long != 0) return 8;
  if (odd_init != 'o' || after_odd != 77) return 9;

  copy = near_rec;
  if (copy.tag != 'r' || copy.count != -7 || copy.total != 100000L || copy.name[1] != 'b') return 13;
  copy.count = 5;
  if (near_rec.count != -7) return 14;
  made = make_rec('m', 12);
  if (made.tag != 'm' || made.count != 12 || made.total != 100012L || made.name[0] != 'x') return 15;
  /* The member is read straight from the returned structure, with no named object to hold it. */
  if (make_rec('q', 3).count != 3) return 17;
  if (sum_rec(made) != 'm' + 12 + 12 + 'x' || made.count != 12) return 16;
  if (sum_rec(near_rec) != 'r' - 7 + 0 + 'a' || near_rec.count != -7) return 20;

  /* The || fixes the order of the two calls, so 11 must come before 12. */
  if (counter() != 11 || counter() != 12) return 18;
  near_int++;
  near_zero[7] = 9;
  if (near_int != 1235 || near_zero[7] != 9 || near_zero[6] != 0) return 19;
  return 0;
}
