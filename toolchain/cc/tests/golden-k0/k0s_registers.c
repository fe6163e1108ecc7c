/* An asm operand names the C global level in braces. */
int level;

void raise(void)
{
    asm("\tMOVW RW4,{level}");
}
