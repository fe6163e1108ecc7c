/* Offers a search spaced directives, numbers, a string and double-byte text. */
#define A 1
  #  define B 22
x = "q" + 3.14;
/* ¶Ş²ÄŞ */ ƒKƒCƒh
