        /* Holds a lone NOP, the same text as the case's input. */
        NOP
