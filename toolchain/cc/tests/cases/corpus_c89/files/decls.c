typedef unsigned char byte;
typedef unsigned short word;
typedef long (*binop)(long, long);
typedef struct point { int x, y; } point;
typedef union value { long l; float f; char c[4]; } value;
typedef enum color { red, green = 5, blue, last = 15 } color;
typedef int vector[3];
typedef char *string;

struct node;
struct list { struct node *head; int count; };
struct node { struct node *next; point at; value v; };

struct flags {
    unsigned ready : 1;
    unsigned mode : 3;
    int level : 4;
    unsigned : 0;
    unsigned wide : 7;
    unsigned : 2;
};

extern int counter;
int counter = 3;
int tentative;
int tentative;
static int hidden = 7;
extern long sum(long, long);
static long sub(long a, long b);
static const int limits[] = { 1, 10, 100, 1000 };
static volatile int sensor;
const volatile unsigned status = 0x10;
char greeting[] = "hello";
char buffer[16] = "abc";
const char *messages[] = { "one", "two", "three" };
char *const fixed = 0;
signed char small = -5;
unsigned char bytes[4] = { 1, 2, 3 };
short shorts[2][3] = { { 1, 2, 3 }, { 4, 5 } };
unsigned short ushort_value = 65535u;
long big = 100000L;
unsigned long ubig = 4000000000UL;
float ratio = 1.5e2f;
double precise = 3.25;
long double wide_real = 2.0L;
point origin = { 0, 0 };
point corners[2] = { { 1, 2 }, { 3, 4 } };
value first_value = { 42L };
struct flags settings = { 1, 5, -3, 9 };
struct list empty_list;
color paint = blue;
vector axis = { 1, 0, 0 };
binop operations[2] = { sum, sub };
int (*pick)(int);
int *(*table_of_pointers)[4];
char *(*string_makers[3])(int);
word words[] = { 'a', '\n', '\377', '\x41', 07 };
int *counter_address = &counter;
long *part_of = (long *)0;
point *corner_address = &corners[1];
int sizes[] = { sizeof(point), sizeof(value), sizeof(struct flags), sizeof limits };

int twice(int n);
int twice(int);
static int helper(int, ...);
int old_style();
void nothing(void);

long sum(long a, long b)
{
    return a + b;
}

static long sub(long a, long b)
{
    return a - b;
}

int twice(int n)
{
    return n * 2;
}

int old_style(a, b, c)
    int a;
    char b;
    double c;
{
    return a + b + (int)c;
}

static int helper(int count, ...)
{
    return count;
}

void nothing(void)
{
}

int locals(register int r, const int c)
{
    auto int a = r;
    register int *p = &a;
    static int calls;
    static int seen[4] = { 0 };
    extern int counter;
    typedef int local_type;
    local_type t = c;
    struct local { int inner; } l;
    union { int i; char c; } u;
    enum { zero, one } e = one;
    int block_array[3];
    int i;
    l.inner = t;
    u.i = 0;
    calls++;
    for (i = 0; i < 3; i++)
        block_array[i] = i;
    {
        int a = 5;
        {
            struct local { long other; } shadow;
            shadow.other = a;
            t += (int)shadow.other;
        }
        t += a;
    }
    seen[calls & 3] = *p;
    t += seen[0];
    return t + l.inner + u.i + e + block_array[2] + counter + hidden + sensor;
}

int use_all(void)
{
    struct node n;
    struct list l;
    point p;
    value v;
    byte b = (byte)200;
    string s = greeting;
    l.head = &n;
    l.count = 1;
    n.next = 0;
    n.at = origin;
    n.v = first_value;
    p = corners[0];
    v.f = ratio;
    settings.mode = 2;
    pick = twice;
    return l.head->at.x + p.y + (int)v.c[0] + b + s[0] + pick(2) + settings.mode + paint
        + (int)operations[0](1L, 2L) + old_style(1, 'a', 2.5) + helper(3, 1, 2.0, "x")
        + locals(1, 2) + sizes[0] + axis[0] + words[1] + limits[3] + shorts[1][2] + bytes[3]
        + (int)(ushort_value & 1) + (int)(big / 1000L) + (int)(ubig >> 30) + small + buffer[1]
        + (int)precise + (int)wide_real + *messages[1] + tentative + (fixed == 0)
        + (table_of_pointers == 0) + (string_makers[0] == 0) + (part_of == 0)
        + (corner_address->x) + *counter_address + (int)status;
}
