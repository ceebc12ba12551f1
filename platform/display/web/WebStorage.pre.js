// desk16's system directory in the browser's storage (WebStorage.h), loaded while the
// WebAssembly still downloads and compiles: main() waits for it. The directory is
// WebStorage::kDirectory.
Module['preInit'] = [].concat(Module['preInit'] || [], function () {
  var path = '/profile';
  addRunDependency('desk16-profile');
  var loaded = function (problem) {
    if (problem) Module.desk16StorageProblem = 'cannot load ' + path + ': ' + problem;
    removeRunDependency('desk16-profile');
  };
  try {
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, loaded);
  } catch (error) {
    loaded(error);
  }
});
