; An absolute CSEG: its bank (not the ABS before it) is the base of the
; ORG that follows it, directly or after another statement.
C1 CSEG ABS=0FFH
  ORG 10H
C2 CSEG ABS=0FH:1000H
  MOVW A,RW0
  ORG 20H
C3 CSEG ABS
  END
