/* Checks file-scope initializers against the shape and size of their targets. */
int f(void);
static int hidden;
int visible;
char s2[2] = "abc";
/* Three characters fit exactly, and C then leaves out the terminating null. */
char s3[3] = "abc";
int a2[2] = {1, 2, 3};
int nested = {{1}};
int i = f();
int two = {1, 2};
struct S { int a; char b; } s1 = {1, 2, 3};
struct S pair[2] = {s1, s1};
int scalar_array[2] = 5;
struct B { int f:3; } bits = {visible};
int *to_static = &hidden;
char *to_string = "abc";
int *to_auto(void) { int a; static int *p = &a; return p; }
__io int io = 1;
struct T incomplete = {1};
int null_dimension[2][] = {1};
