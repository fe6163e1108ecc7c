/* printf and fprintf calls of the forms the optimisation letter f turns
   into fputs, fputc and putchar (io_print_calls_f.c compiles this file
   with it): plain text, one character, %s and %c alone and mixed, literal
   arguments merged into the text, %% written as one %, a literal holding
   a % of its own, and arguments whose side effects must happen once and
   in order. The output is the same either way. */
#include <stdio.h>

static int calls;
static char order[8];

static char *word(char *s) {
    order[calls++] = s[0];
    return s;
}

static int letter(int c) {
    order[calls++] = (char)c;
    return c;
}

int main(void) {
    char *s = "str";
    int ch = 'q';
    FILE *out = stdout;
    printf("hello\n");
    printf("x");
    printf("\n");
    printf("%c", ch);
    fprintf(out, "%c", ch);
    printf("\na=%s, b=%c\n", s, ch);
    printf("%s-%s\n", "ab", "cd");
    printf("100%%\n");
    printf("%s|%s|%%|%c\n", "5%", s, '!');
    printf("[%s][%c][%s]\n", word("one"), letter('z'), word("two"));
    fprintf(stdout, "%s:%c\n", word("three"), letter('y'));
    printf("%d\n", calls);
    printf("%s\n", order);
    printf("");
    printf("%s", "");
    return calls == 5 ? 0 : 1;
}
