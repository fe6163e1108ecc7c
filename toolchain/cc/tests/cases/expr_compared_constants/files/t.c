/* Compares narrow operands with constants inside and outside their range; a 3-bit unsigned field
   holds 0 to 7. */
struct s { unsigned f : 3; int g : 4; signed h : 4; } st;
char c;
unsigned char uc;
int x;
void f(void)
{
    x = c == 300;
    x = 300 != c;
    x = uc < -1;
    x = uc > 255;
    x = st.f == 9;
    x = st.f == 7;
    x = st.g < 8;
    x = c == 'a';
    x = st.h < 8;
}
