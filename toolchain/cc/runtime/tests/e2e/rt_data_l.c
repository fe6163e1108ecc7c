/* model: L */
/* chips: KQ51254 */
/* The near-data program with far data and far code (chip series 0 loads
   far banks with a form the simulator does not decode). */
#include "rt_data.c"
