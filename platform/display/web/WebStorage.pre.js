// Opens the browser's database of desk16's system directory (WebStorage::kDirectory) while the
// WebAssembly still downloads and compiles, so that loading the directory when the program
// starts (WebStorage::Load) finds it open. Only the opening: files can be written into the
// program's memory once it exists.
Module['preInit'] =
    [].concat(Module['preInit'] || [], function() { IDBFS.getDB('/profile', function() {}); });
