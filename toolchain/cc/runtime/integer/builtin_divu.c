/* __divu: an unsigned 32-bit dividend divided by a 16-bit divisor, the
   quotient cut to 16 bits. */
unsigned int __divu(unsigned long a, unsigned int b)
{
    return (unsigned int)(a / (unsigned long)b);
}
