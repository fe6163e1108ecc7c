  &SET  V1 1
  &INCLUDE "a.inc"
  DW  1 SHL 2
