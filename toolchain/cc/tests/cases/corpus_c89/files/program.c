typedef struct item {
    struct item *next;
    int key;
    char name[8];
} item;

typedef struct stats {
    long sum;
    int count;
    int min, max;
} stats;

typedef int (*compare_fn)(const item *, const item *);

extern int printf(const char *, ...);
extern void *memset(void *, int, unsigned);

static item storage[16];
static int used;
static const char digits[] = "0123456789abcdef";

static item *make_item(int key, const char *name)
{
    item *it;
    int i;
    if (used >= 16)
        return (item *)0;
    it = &storage[used++];
    it->next = 0;
    it->key = key;
    for (i = 0; i < 7 && name[i] != '\0'; i++)
        it->name[i] = name[i];
    it->name[i] = '\0';
    return it;
}

static item *push(item *head, item *it)
{
    if (it)
        it->next = head;
    return it ? it : head;
}

static int by_key(const item *a, const item *b)
{
    return a->key < b->key ? -1 : a->key > b->key;
}

static int by_name(const item *a, const item *b)
{
    const char *p = a->name, *q = b->name;
    while (*p && *p == *q) {
        p++;
        q++;
    }
    return (unsigned char)*p - (unsigned char)*q;
}

static item *sort(item *head, compare_fn cmp)
{
    item *sorted = 0;
    while (head) {
        item *it = head, **link = &sorted;
        head = head->next;
        while (*link && cmp(*link, it) <= 0)
            link = &(*link)->next;
        it->next = *link;
        *link = it;
    }
    return sorted;
}

static stats summarize(const item *head)
{
    stats s;
    s.sum = 0;
    s.count = 0;
    s.min = 32767;
    s.max = -32767 - 1;
    for (; head; head = head->next) {
        s.sum += head->key;
        s.count++;
        if (head->key < s.min)
            s.min = head->key;
        if (head->key > s.max)
            s.max = head->key;
    }
    return s;
}

static int format(char *out, unsigned long value, int base)
{
    char tmp[33];
    int n = 0, i;
    if (base < 2 || base > 16)
        return 0;
    do {
        tmp[n++] = digits[value % (unsigned long)base];
        value /= (unsigned long)base;
    } while (value && n < 32);
    for (i = 0; i < n; i++)
        out[i] = tmp[n - 1 - i];
    out[n] = 0;
    return n;
}

enum state { idle, number, word, done };

static int tokens(const char *text)
{
    enum state st = idle;
    int count = 0;
    for (;; text++) {
        char c = *text;
        switch (st) {
        case idle:
            if (c >= '0' && c <= '9')
                st = number;
            else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')
                st = word;
            else if (c == '\0')
                st = done;
            break;
        case number:
        case word:
            if (c == ' ' || c == '\0') {
                count++;
                st = c ? idle : done;
            }
            break;
        default:
            break;
        }
        if (st == done)
            break;
    }
    return count;
}

static long fib(int n)
{
    return n < 2 ? (long)n : fib(n - 1) + fib(n - 2);
}

static double average(stats s)
{
    return s.count ? (double)s.sum / s.count : 0.0;
}

int main(void)
{
    static const char *names[] = { "delta", "alpha", "charlie", "bravo" };
    static const int keys[] = { 40, 10, 30, 20 };
    item *list = 0;
    stats s;
    char text[40];
    unsigned i;
    memset(storage, 0, sizeof storage);
    for (i = 0; i < sizeof keys / sizeof keys[0]; i++)
        list = push(list, make_item(keys[i], names[i]));
    list = sort(list, by_key);
    s = summarize(list);
    list = sort(list, by_name);
    format(text, 0xBEEFUL, 16);
    printf("%s %d %d %ld\n", text, s.min, s.max, fib(10));
    printf("%d tokens, average %f\n", tokens("12 apples and 7 pears"), average(s));
    return list->key == 10 && s.count == 4 ? 0 : 1;
}
