 M1
#include "sub/q.inc"
 M3
#include <same.inc>
#include "same.inc"
#include only2.inc
#include "both.inc" junk
#include "/dev/null"
 M9
