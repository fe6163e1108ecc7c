^>compiler\ init$
^>parser$
^<parser$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ 128436\ bytes\ 97\.988892%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^>mp$
^<mp$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ 107952\ bytes\ 82\.360840%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ 12284\ bytes\ 99\.967448%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:1\ Allocated:\ 32\ Kbytes\ Unused\ 32764\ bytes\ 99\.987793%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:1\ Allocated:\ 4\ Kbytes\ Unused\ 4092\ bytes\ 99\.902344%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^>co$
^<co$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ 107952\ bytes\ 82\.360840%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ 12284\ bytes\ 99\.967448%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:1\ Allocated:\ 32\ Kbytes\ Unused\ 32764\ bytes\ 99\.987793%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:1\ Allocated:\ 4\ Kbytes\ Unused\ 4092\ bytes\ 99\.902344%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^time\ total: [0-9]+\.[0-9]{6}$
^time\ parser: [0-9]+\.[0-9]{6}$
^time\ mp: [0-9]+\.[0-9]{6}$
^time\ co: [0-9]+\.[0-9]{6}$
^common:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
^perm:	Number\ of\ pages:1\ Allocated:\ 131\ Kbytes\ Unused\ 107952\ bytes\ 82\.360840%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^local:	Number\ of\ pages:1\ Allocated:\ 12\ Kbytes\ Unused\ 12284\ bytes\ 99\.967448%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^temp:	Number\ of\ pages:1\ Allocated:\ 32\ Kbytes\ Unused\ 32764\ bytes\ 99\.987793%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^msg:	Number\ of\ pages:1\ Allocated:\ 4\ Kbytes\ Unused\ 4092\ bytes\ 99\.902344%$
^	Manager\ used:60\ bytes	Current\ page\ no:0$
^bvd:	Number\ of\ pages:0\ Allocated:\ 0\ Kbytes\ Unused\ 0\ bytes\ 0\.000000%$
^	Manager\ used:44\ bytes	Current\ page\ no:0$
