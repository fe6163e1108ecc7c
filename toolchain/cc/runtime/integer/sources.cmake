# The integer sources of the run-time library, relative to this directory.
set(M513_RT_INTEGER_ASM
)
set(M513_RT_INTEGER_C
)
