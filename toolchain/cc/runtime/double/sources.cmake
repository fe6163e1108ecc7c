# The double sources of the run-time library, relative to this directory.
set(M513_RT_DOUBLE_ASM
)
set(M513_RT_DOUBLE_C
)
