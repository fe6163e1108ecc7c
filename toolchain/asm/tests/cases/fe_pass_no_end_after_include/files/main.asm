 .SECTION C, CODE
#include "inc3.h"
