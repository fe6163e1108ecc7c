/* model: C */
/* chips: KQ51254 */
/* The near-data program with far data (chip series 0 loads far banks
   with a form the simulator does not decode). */
#include "rt_data.c"
