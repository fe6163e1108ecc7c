/* model: L */
/* chips: KQ51254 */
/* Integer and string conversions with far data: %p prints 8 digits (chip series 2 only). */
#include "libc_printf_int.c"
