/* Reduced to 8 bits, label 300 becomes 300 - 256 = 44. */
void f(unsigned char c)
{
    switch (c) {
    case 300:
    case 44:
        ;
    }
}
