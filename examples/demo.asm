; A small program for the Z4QN-16 family: sums a table of words.
#define COUNT 4
#macro ADDTAB reg, n
#local again
        MOV     reg,#n
again:
        ADDW    A,@RW1+
        DBNZ    reg,again
#endm
        .PROGRAM demo
        .SECTION CODE,CODE
start:
        MOVW    A,#0
        MOVW    RW1,#table
        ADDTAB  R0,COUNT
        .if.w (A > #100)        // a compare and a pseudo-branch
        MVW     A,#100          // the shortest move of the immediate
        .endif
        RETP
        .SECTION CONST,CONST
table:
#repeat COUNT
        .DATA.W __LINE__
#endm
#ifdef __CPU_KQ51339__
        .DATA.W 0FFFFH          ; the chip's own end mark
#endif
        .END
