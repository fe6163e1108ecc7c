// At most 255 replacements in one line.
#define A A
#define B B B
 A x A
 B
 z
