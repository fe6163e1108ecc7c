// .EQU needs its name in the label field.
 .EQU 5
C1 .EQU 1
C2: .EQU 2
 .END
