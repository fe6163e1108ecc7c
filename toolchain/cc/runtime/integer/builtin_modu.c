/* __modu: the remainder of an unsigned 32-bit dividend by a 16-bit
   divisor. */
unsigned int __modu(unsigned long a, unsigned int b)
{
    return (unsigned int)(a % (unsigned long)b);
}
