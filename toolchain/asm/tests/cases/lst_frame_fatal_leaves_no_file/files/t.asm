 .SECTION C,CODE
;I>1,"missing.inc"
 NOP
;J>1
 NOP
