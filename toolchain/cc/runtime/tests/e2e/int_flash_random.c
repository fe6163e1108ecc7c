/* chips: KQ51254 */
/* ccores: -zbe=513FLASH */
/* int_random.c with the FLASH chip flag: the compiler writes the bodies
   of the routines into the program instead of taking the library's. */
#include "int_random.c"
