        /* Holds a lone NOP, the same text as the expected result. */
        NOP
