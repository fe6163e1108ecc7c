# The start-up group's library sources, relative to this directory
# (crt0.asm itself is built once a family, into crt0_<series>.obj beside
# the libraries).
set(M513_RT_CRT0_ASM
  start_main.asm
  exit.asm
  stack.asm
)
set(M513_RT_CRT0_C
)
