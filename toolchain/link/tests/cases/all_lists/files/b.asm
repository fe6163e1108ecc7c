// A second module: its CODE1 piece follows the first module's.
        .PROGRAM progB
        .EXPORT EXTV
        .IMPORT TBL
        .SECTION CODE1, CODE
EXTV:   NOP
        MOVW A, #TBL
        .END
