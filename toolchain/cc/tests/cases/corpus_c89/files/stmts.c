int trace[32];
int steps;

static void note(int value)
{
    trace[steps & 31] = value;
    steps++;
}

int branches(int a, int b)
{
    int r = 0;
    if (a)
        r = 1;
    if (a > b)
        r += 2;
    else
        r -= 2;
    if (a == 0) {
        r *= 3;
    } else if (b == 0) {
        r /= 2;
    } else if (a < 0 && b < 0) {
        r = -r;
    } else {
        if (b)
            if (a)
                r++;
            else
                r--;
    }
    ;
    {
        ;
    }
    return r;
}

long loops(int n)
{
    long total = 0;
    int i, j;
    for (i = 0; i < n; i++)
        total += i;
    for (i = 0, j = n; i < j; i++, j--) {
        if (i == 3)
            continue;
        if (j == 2)
            break;
        total -= j;
    }
    for (;;) {
        if (++i > 40)
            break;
    }
    for (i = n; i; )
        i--;
    while (n > 0) {
        n -= 3;
        if (n == 7)
            continue;
        total += n;
    }
    while (1) {
        total++;
        if (total > 100)
            break;
    }
    do
        n++;
    while (n < 10);
    do {
        if (n == 12)
            continue;
        n += 2;
    } while (n < 20);
    for (i = 0; i < 4; i++)
        for (j = 0; j < 4; j++) {
            if (i == j)
                continue;
            total += i * j;
        }
    return total;
}

int choose(int key)
{
    int r = 0;
    switch (key) {
    case 0:
        r = 10;
        break;
    case 1:
    case 2:
        r = 20;
    case 3:
        r += 30;
        break;
    case 'a':
        note(key);
        break;
    case -1:
        r = -1;
        break;
    default:
        r = 99;
        break;
    }
    switch (key & 3) {
    case 0:
        return r;
    case 1: {
        int inner = r * 2;
        r = inner;
    }
        break;
    }
    switch (key) {
    default:
        r++;
    }
    switch (key > 100) {
    case 1:
        while (r > 0) {
            if (r == 5)
                break;
            r--;
        }
        break;
    case 0:
        for (key = 0; key < 3; key++)
            switch (key) {
            case 1:
                continue;
            default:
                r += key;
            }
        break;
    }
    return r;
}

int jumps(int n)
{
    int r = 0;
    if (n < 0)
        goto negative;
again:
    r += n;
    if (--n > 0)
        goto again;
    goto done;
negative:
    r = -1;
done:
    return r;
}

void no_value(int n)
{
    if (n)
        return;
    note(n);
}

int nested_depth(int a)
{
    int r = 0;
    while (a > 0) {
        do {
            for (r = 0; r < a; r++) {
                switch (r) {
                case 2:
                    if (a & 1) {
                        r += 3;
                    } else {
                        goto out;
                    }
                    break;
                default:
                    ;
                }
            }
        } while (--a > 5);
        a -= 2;
    }
out:
    return r + a;
}

int main(void)
{
    long l = loops(10);
    no_value(0);
    return branches(1, 2) + choose(3) + jumps(4) + nested_depth(9) + (int)l;
}
