// A section name longer than the section list's column goes on in the
// next line there; -.sec still finds the section by its whole name. An
// empty section ends at "------".
        .SECTION A_SECTION_NAME_THAT_IS_LONGER_THAN_32, CONST, ALIGN=2
        .DATA.B 1, 2, 3
        .SECTION EMPTY, DATA, ALIGN=2
        .END
