// Default listing options: information list, source listing and section list.
#macro PAIR
        NOP
        MOV A,#1
#endm
        .SECTION CODE1, CODE
start:  PAIR
        PAIR
        MOV A,#256
        .END
