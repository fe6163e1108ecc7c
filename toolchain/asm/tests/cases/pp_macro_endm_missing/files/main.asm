// A body that the end of its file cuts off.
#include "open.inc"
 between
#repeat 2
 never
