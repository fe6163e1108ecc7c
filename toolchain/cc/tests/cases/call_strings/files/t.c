/* Adjacent literals join before sizeof, so "ab" "cd" takes 5 bytes. */
char *s;
int n;
char *bad = "ab" L"cd";
char *bad2 = L"ab" "cd";
void f(void)
{
    s = "ab" "cd";
    s = "x" "" "yz";
    n = sizeof("ab" "cd");
    n = sizeof(L"ab" L"c");
    s = "same";
    s = "same";
}
