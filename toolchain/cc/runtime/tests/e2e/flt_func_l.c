/* model: L */
/* chips: KQ51254 */
/* flt_func.c in the large model (far data: series 2 only, see
   flt_model_l.c). */
#include "flt_func.c"
