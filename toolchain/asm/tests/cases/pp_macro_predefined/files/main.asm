// Predefined names; KQ51339 has the core kind of __CPU_16LX__.
 __QASM__ __CPU_KQ51339__ __CPU_16LX__ __REG_PASS__
 __CPU_16L__ __CPU_16F__ __CPU_16FX__ __CPU_KQ51300__ __LINE__ __FILE__
#include "inc/where.inc"
#macro WHERE
 body __LINE__ __FILE__
#endm
 WHERE
 __LINE__ \
 __LINE__ __FILE__
