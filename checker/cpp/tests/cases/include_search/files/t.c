/* ARGS: -I inc -Y sys t.c t.i */
/* EXIT: 0 */
#include <h.h>
int after;
#include "local.h"
