// The page's side of the browser version, run before the game's code: the save folder on IndexedDB,
// the save's lock across tabs, the loading bar, and the tab's visibility handed to the game.
var Module = typeof Module !== "undefined" ? Module : {};
Module.preRun = Module.preRun || [];

// One tab at a time plays on the save: the browser's lock named after it is held for the tab's life.
// A tab that does not get it still loads, and the game tells the player it is open elsewhere.
Module.kunaiSaveLockHeld = false;
Module.preRun.push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("kunai-save");
  var loadSave = function () {
    FS.syncfs(true, function (error) {
      if (error) console.error("kunai: cannot read the saved game from the browser's storage", error);
      removeRunDependency("kunai-save");
    });
  };
  if (!navigator.locks) {
    Module.kunaiSaveLockHeld = true;
    loadSave();
    return;
  }
  navigator.locks.request("kunai-save", { ifAvailable: true }, function (lock) {
    Module.kunaiSaveLockHeld = lock !== null;
    loadSave();
    // Held until the tab goes away.
    return lock ? new Promise(function () {}) : undefined;
  });
});

// Copies the save folder to IndexedDB after every flush; a flush during a copy starts another one
// when the first ends, so the last write always reaches the storage. A tab without the lock never
// copies: it would overwrite the other tab's save.
// A copy that meets a file removed under it (SQLite drops its journal files as it closes) is simply
// made again, a few times at most.
Module.kunaiSyncSave = (function () {
  var running = false;
  var again = false;
  var failures = 0;
  function sync() {
    if (!Module.kunaiSaveLockHeld) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error && ++failures > 3) {
        console.error("kunai: cannot write the saved game to the browser's storage: " + error.message);
        failures = 0;
        return;
      }
      if (error || again) {
        again = false;
        sync();
        return;
      }
      failures = 0;
      console.log("kunai: save synced");
    });
  }
  return sync;
})();

// The tab hidden is the app in the background: paused, its leave time stamped and the save written.
document.addEventListener("visibilitychange", function () {
  if (Module.calledRun) Module._kunai_page_visibility(document.visibilityState === "hidden" ? 1 : 0);
});
window.addEventListener("pagehide", function () {
  if (Module.calledRun) Module._kunai_page_hidden();
});

// The loading bar follows the download of the game's content.
Module.setStatus = function (text) {
  var bar = document.getElementById("loading-bar");
  var cover = document.getElementById("loading");
  if (!bar || !cover) return;
  var progress = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
  if (progress) bar.style.width = (100 * Number(progress[1])) / Number(progress[2]) + "%";
  if (text === "") cover.style.display = "none";
};
Module.onRuntimeInitialized = function () {
  var cover = document.getElementById("loading");
  if (cover) cover.style.display = "none";
};
