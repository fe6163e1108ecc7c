# The start-up group's library sources, relative to this directory
# (crt0.asm itself is built once, into crt0.obj beside the libraries).
set(M513_RT_CRT0_ASM
  start_main.asm
  exit.asm
)
set(M513_RT_CRT0_C
)
