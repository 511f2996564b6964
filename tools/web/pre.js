// Runs inside the program's module before main: the saved game lives in the browser's persistent storage.
// The writable folder is mounted on IndexedDB and read back before the program starts; the program calls
// Module.murkvalePersist() after every save, which copies the folder back (one copy at a time, the last
// request always honoured).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('murkvale-profile');
  FS.syncfs(true, function (err) {
    if (err) console.warn('murkvale: the saved game could not be read from the browser storage: ' + err);
    removeRunDependency('murkvale-profile');
  });
});

Module.murkvaleSaves = 0;        // copies finished, for the page's tests
Module.murkvaleSaving = false;
Module.murkvaleSaveAgain = false;
Module.murkvalePersist = function () {
  if (Module.murkvaleSaving) {
    Module.murkvaleSaveAgain = true;
    return;
  }
  Module.murkvaleSaving = true;
  FS.syncfs(false, function (err) {
    Module.murkvaleSaving = false;
    if (err) console.warn('murkvale: the game could not be copied to the browser storage: ' + err);
    else Module.murkvaleSaves++;
    if (Module.murkvaleSaveAgain) {
      Module.murkvaleSaveAgain = false;
      Module.murkvalePersist();
    }
  });
};
