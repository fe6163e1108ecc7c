/* ccores: -Kloopcond */
/* Tests in loop bodies that a loop's range may decide, and loops whose
   range says nothing: one closed by !=, an unsigned one that wraps past
   its bound. Exit status names the first wrong result. */
int hits(void)
{
    int i, s = 0;
    for (i = 0; i < 10; i++) {
        if (i > 20) s += 100;
        if (i >= 0) s += 1;
        if (i == 9) s += 1000;
    }
    return s;
}

int not_equal(int step)
{
    int i, s = 0;
    for (i = 0; i != 10; i += step)
        if (i > 20) s += 1;
        else s += 2;
    return s;
}

int wraps(void)
{
    unsigned u;
    int s = 0;
    for (u = 65530; u < 65535; u += 3)
        if (u < 10) s++;
    return s;
}

int down(void)
{
    int i, s = 0;
    for (i = 10; i > 0; i--)
        if (i <= 0) s += 100; else if (i > 10) s += 1000; else s += 1;
    return s;
}

int down_by_two(int n)
{
    int i, s = 0;
    for (i = 20; i >= 1; i -= 2) {
        if (i < 1) s += 100;
        if (i == 21) s += 1000;
        if (i > 20) s += 10000;
        s += n;
    }
    return s;
}

int from_parameter(int n)
{
    int i, s = 0;
    for (i = n; i > 0; i += -1)
        if (i < 3) s++;
    return s;
}

int up_to(void)
{
    int i, s = 0;
    for (i = 0; i <= 10; i++)
        if (i <= 10) s++; else s += 100;
    return s;
}

int main(void)
{
    if (hits() != 1010) return 1;
    if (not_equal(1) != 20) return 2;
    if (not_equal(2) != 10) return 3;
    if (wraps() != 4) return 4;
    if (down() != 10) return 5;
    if (down_by_two(1) != 10) return 6;
    if (from_parameter(5) != 2 || from_parameter(-1) != 0) return 7;
    if (up_to() != 11) return 8;
    return 0;
}
