/* The if body is long, so the branches around it span much code. n stays 0, so the body runs in
   all three passes; the last, i = 2, leaves a at 40 and main returns 0. */
int a, b, c, d, e, g, h, k;
int n;

static void spread(int v)
{
    a = v + 1; b = v + 2; c = v + 3; d = v + 4;
    e = v + 5; g = v + 6; h = v + 7; k = v + 8;
    a = a + b; b = b + c; c = c + d; d = d + e;
    e = e + g; g = g + h; h = h + k; k = k + a;
}

int main(void)
{
    int i;
    i = 0;
    while (i < 3) {
        spread(i);
        if (n == 0) {
            a = a + 1; b = b + 1; c = c + 1; d = d + 1;
            e = e + 1; g = g + 1; h = h + 1; k = k + 1;
            a = a + b; b = b + c; c = c + d; d = d + e;
            e = e + g; g = g + h; h = h + k; k = k + a;
            a = a + b; b = b + c; c = c + d; d = d + e;
        }
        i++;
    }
    return a == 0 ? 1 : 0;
}
