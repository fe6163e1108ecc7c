struct pair { int a; long b; struct pair *self; };
union mix { int i; unsigned u; };

int values[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
struct pair pairs[2];
long lv = 123456L;
unsigned long ulv = 0xFFFFUL;
float fv = 2.5f;
double dv = 1.0e-3;

int add(int a, int b) { return a + b; }
int (*adder)(int, int) = add;

int arithmetic(int a, int b)
{
    int r;
    unsigned u = 40000u;
    r = a + b;
    r = a - b;
    r = a * b;
    r = a / (b | 1);
    r = a % (b | 1);
    r = -a;
    r = +a;
    r = ~a;
    r = !a;
    r = a << 2;
    r = a >> 1;
    u = u >> 3;
    u = u << 1;
    r = a & b;
    r = a | b;
    r = a ^ b;
    r = (a < b) + (a > b) + (a <= b) + (a >= b) + (a == b) + (a != b);
    r = a && b;
    r = a || b;
    r = !(a && !b) || (a && b && r);
    r = a ? b : r;
    r = a > 0 ? a < 10 ? 1 : 2 : 3;
    r = (a++, b++, a + b);
    return r + (int)u;
}

int assignments(int a)
{
    int r = a;
    unsigned char c = 7;
    long l = 3;
    r += 3;
    r -= 1;
    r *= 2;
    r /= 3;
    r %= 5;
    r <<= 2;
    r >>= 1;
    r &= 0x3F;
    r |= 0x100;
    r ^= 0x55;
    c += 250;
    c <<= 1;
    l *= r;
    l %= 7L;
    a = r = 4;
    return r + a + c + (int)l;
}

int increments(int *p)
{
    int i = 0, r;
    r = i++;
    r += ++i;
    r += i--;
    r += --i;
    r += (*p)++;
    r += ++*p;
    r += *p--;
    p++;
    r += *--p;
    r += values[i++];
    pairs[0].a++;
    --pairs[1].b;
    return r;
}

long pointers(void)
{
    int *p = values;
    int *q = &values[7];
    struct pair *sp = &pairs[0];
    union mix m;
    char text[5] = "text";
    char *s = text;
    long r;
    sp->self = sp;
    sp->self->a = 3;
    (*sp).b = 4L;
    pairs[1] = pairs[0];
    m.u = 1u;
    r = q - p;
    r += *(p + 2) + p[3] + 3[p] + *q;
    r += (p < q) + (p == q) + (p != 0) + !p;
    p += 2;
    p -= 1;
    q = p + 1;
    r += *s++;
    r += *++s + s[-1];
    r += sp->a + sp->self->self->a + (int)sp->b + m.i;
    r += (long)(char *)p - (long)(char *)values;
    r += sizeof(struct pair) + sizeof *sp + sizeof(int [4]) + sizeof(char) + sizeof text;
    r += (*adder)(1, 2) + adder(3, 4) + add(5, 6);
    r += *&values[1] + (int)&*p - (int)p;
    return r;
}

double conversions(int i, long l, float f, double d)
{
    char c = (char)i;
    short s = (short)l;
    unsigned u = (unsigned)i;
    unsigned long ul = (unsigned long)l;
    float g = (float)d;
    double e = f;
    long m = (long)f;
    int n = (int)d;
    void *v = (void *)&i;
    int *ip = (int *)v;
    d = d * f + l / 2.0 - i;
    d = -d;
    f = f / 2.0f;
    e += c + s + u + (double)ul + g + m + n + *ip;
    e = d > 0.5 ? d : e;
    e = (f < 1.0f) && (d != 0.0) ? 1.0 : 0.0;
    return e + d + f + (u > 1u) + (ul >= 2UL) + lv + ulv + fv + dv;
}

int constants(void)
{
    int r = 0;
    r += 017 + 0x1F + 0XaBc + 10;
    r += 'a' + '\0' + '\n' + '\t' + '\\' + '\'' + '\"' + '\101' + '\x42';
    r += sizeof("concatenated" " string" " pieces");
    r += (int)(1.5e1 + 2.5E-1 + .5 + 1. + 3e2F);
    r += (int)(10L + 20UL + 30u + 40U + 50l);
    r += -32767 - 1;
    r += (unsigned)-1 > 0u;
    return r;
}

int main(void)
{
    int x = 3;
    long p = pointers();
    return arithmetic(5, 3) + assignments(2) + increments(&x) + (int)p
        + (int)conversions(1, 2L, 3.0f, 4.0) + constants();
}
