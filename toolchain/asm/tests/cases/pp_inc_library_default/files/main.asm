#include "lib.inc"
#include <lib.inc>
