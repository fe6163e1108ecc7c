/* chips: KQ51254 */
/* model: L */
/* ccores: -zbe=513FLASH */
/* int_far_copy.c with the FLASH chip flag: MEMCPYFF and LOADSPB written
   into the program. */
#include "int_far_copy.c"
