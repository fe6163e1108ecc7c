; A section without a fixed place: the loader refuses it.
        .PROGRAM relprog
        .SECTION CODE, CODE
        RETP
        .END
