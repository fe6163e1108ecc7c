^\*\*\* W1376L: Old CPU information file \(version below 14\)$
^### Running time is  0h 00m 0[0-9]sqlnk513s Completed found no error$
