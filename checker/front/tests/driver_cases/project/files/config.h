/* The project's settings, shared by every source. */
#define LIMIT 12
#define FACTOR 3
typedef unsigned char byte;
