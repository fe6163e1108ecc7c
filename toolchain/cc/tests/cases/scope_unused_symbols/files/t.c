/* Locals and parameters that are set, read or left alone. */
int x;
void hides(void) { int x; }
/* This reads the file-scope x, since the one in hides ended with its block. */
int reads(void) { return x; }
void params(int never, int assigned) { assigned = 3; }
void locals(void)
{
    int set = 2;
    struct S { int m; } s = { 1 };
    int arr[2];
}
void va(__builtin_va_alist) int __builtin_va_alist; { }
int old(a, b) int a; { return a; }
int used(int p) { int i; i = p; return i; }
