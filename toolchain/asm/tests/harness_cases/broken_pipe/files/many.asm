; Errors enough to fill the pipe many times over.
 .SECTION CODE,CODE
#repeat 5000
 MOV A,#300
#endm
 .END
