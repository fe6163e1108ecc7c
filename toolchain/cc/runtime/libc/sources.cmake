# The libc sources of the run-time library, relative to this directory.
set(M513_RT_LIBC_ASM
)
set(M513_RT_LIBC_C
)
