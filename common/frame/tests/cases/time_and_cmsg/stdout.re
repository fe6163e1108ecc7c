### Running time is  0h 00m 0[0-9]sframeprobe completed, found no error\.
