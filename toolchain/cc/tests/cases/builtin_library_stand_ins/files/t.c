/* Declares its own stdio and stdlib types, then sums several library calls. */
typedef struct _FILE { int flags; } FILE;
typedef struct { int quot; int rem; } div_t;
int fflush(FILE *);
int fseek(FILE *, long, int);
void clearerr(FILE *);
int fprintf(FILE *, const char *, ...);
div_t div(int, int);
FILE *fopen(const char *, const char *);
int strlen(char *);
long g(FILE *f)
{
    clearerr(f);
    /* div(7, 2).rem is 1, read straight from the returned structure. */
    return fseek(f, 1, 2) + fflush(f) + div(7, 2).rem + fprintf(f, "%d", 3);
}
