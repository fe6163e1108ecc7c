#set __CPU_16LX__ 4
#define __CPU_KQ51339__ 9
 __QASM__ __REG_PASS__ __CPU_16LX__ __CPU_KQ51339__
