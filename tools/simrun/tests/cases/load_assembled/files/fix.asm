; An absolute section that still calls an external: a fixup is left.
        .PROGRAM fixprog
        .GLOBAL ext
        .SECTION CODE, CODE, LOCATE=0xFF0010
        CALLP   ext
        .END
