#macro N
 , n1
#endm
#macro M
 , m1
#include "inc.h"
 , m2
#endm
 M
 , after
.data 1
