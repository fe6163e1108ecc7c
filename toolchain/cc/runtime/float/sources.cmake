# The float sources of the run-time library, relative to this directory.
set(M513_RT_FLOAT_ASM
)
set(M513_RT_FLOAT_C
)
