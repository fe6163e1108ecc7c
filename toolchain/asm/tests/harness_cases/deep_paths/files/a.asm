 .SECTION CODE,CODE
#include "inc.h"
 .END
