        MOVW    A,#VAL
        MOVW    A,#"open \