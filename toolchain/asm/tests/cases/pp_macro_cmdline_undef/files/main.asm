// -undef drops the -D names but keeps the predefined ones.
 A __QASM__ __CPU_16LX__
