long char c;
unsigned short s;
int f(int, char);
long float d; /* WARNING 1148: invalid `long float' type specifier: treated as `double' */
