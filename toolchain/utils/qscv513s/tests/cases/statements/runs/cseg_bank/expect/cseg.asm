/* qscv513s V30L03 TIME */
; An absolute CSEG: its bank (not the ABS before it) is the base of the
; ORG that follows it, directly or after another statement.
   .SECTION C1, CODE, LOCATE=(0FFH << 16)+(10H)
  .ORG (0FFH << 16)+(10H)
   .SECTION C2, CODE, LOCATE=((0FH << 16)+1000H)
  MOVW A,RW0
  .ORG (0FH << 16)+(20H)
   .SECTION C3, CODE, LOCATE
  .END
