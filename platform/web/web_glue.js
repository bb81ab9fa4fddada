// The page half of the web front end, run before the program starts: the keyboard's codes and
// the key queue, the screen drawn into the page's canvas, and KIV.CFG kept in the browser's
// storage. The page gives Module.canvas and feeds keys through kivKeyCode and kivPushKey, and
// presses on the screen through kivPushPress.
(function () {
  'use strict';
  // The colours of platform/colours.h: dark green-grey ink on light grey-green paper.
  var Ink = [0x1e, 0x2a, 0x1e];
  var Paper = [0xc9, 0xd3, 0xb6];
  var Width = 640, Height = 200, RowBytes = 80;
  var Folder = '/kiv';             // the program's current directory
  var SettingsFile = 'KIV.CFG';
  var StorageKey = 'kivarra/KIV.CFG';
  var MaxQueued = 32;              // keys typed ahead of the program; more are dropped
  var CharFlag = 0x10000;          // a typed character, coded by the platform's US keyboard table
  var PressFlag = 0x1000000;       // a press at screen pixel x (bits 0-9), y (bits 10-17)
  var WheelUp = 0xfe01, WheelDown = 0xfe02;

  // The palmtop's codes for keys that type no character (KeyboardEvent.key names).
  var NamedKeys = {
    F1: 0x3b00, F2: 0x3c00, F3: 0x3d00, F4: 0x3e00, F5: 0x3f00,
    F6: 0x4000, F7: 0x4100, F8: 0x4200, F9: 0x4300, F10: 0x4400,
    ArrowUp: 0x4800, ArrowDown: 0x5000, ArrowLeft: 0x4b00, ArrowRight: 0x4d00,
    Home: 0x4700, End: 0x4f00, PageUp: 0x4900, PageDown: 0x5100,
    Enter: 0x1c0d, Escape: 0x011b, Tab: 0x0f09, Backspace: 0x0e08,
    ContextMenu: 0xc800
  };
  var ShiftF1 = 0x5400, AltF10 = 0x7100;

  var context = null, image = null;
  var queue = [], waiter = null;
  var lastStored = null;

  Module['kivState'] = 'loading';  // loading, running, waiting, delaying, closed
  Module['kivKeysTaken'] = 0;
  Module['kivWaited'] = false;     // the program has come as far as its first key wait

  // The code for a key press, or 0 for a key the program does not take (the browser keeps
  // those: Ctrl and Meta shortcuts, F11, F12, ...).
  Module['kivKeyCode'] = function (event) {
    var key = event.key;
    if (key === 'F1' && event.shiftKey) return ShiftF1;
    if (key === 'F10' && event.altKey) return AltF10;
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.metaKey) && !altGraph) return 0;
    if (Object.prototype.hasOwnProperty.call(NamedKeys, key)) return NamedKeys[key];
    if (key.length === 1 && !(event.altKey && !altGraph)) {
      var c = key.charCodeAt(0);
      if (c >= 0x20 && c < 0x7f) return CharFlag | c;
    }
    return 0;
  };

  // Hands the key to a waiting program, or queues it for the next key read.
  Module['kivPushKey'] = function (code) {
    if (Module['kivState'] === 'closed') return;
    if (waiter) {
      var resolve = waiter;
      waiter = null;
      Module['kivState'] = 'running';
      Module['kivKeysTaken']++;
      resolve(code);
    } else if (queue.length < MaxQueued) {
      queue.push(code);
    }
  };

  // A press (click, tap) at a pixel of the 640 x 200 screen; presses off the screen are dropped.
  Module['kivPushPress'] = function (x, y) {
    if (!(x >= 0 && x < Width && y >= 0 && y < Height)) return;
    Module['kivPushKey'](PressFlag | (Math.floor(y) << 10) | Math.floor(x));
  };

  // One step of the wheel or of a vertical swipe: up shows what is above.
  Module['kivPushWheel'] = function (up) { Module['kivPushKey'](up ? WheelUp : WheelDown); };

  Module['kivNextKey'] = function () {
    Module['kivWaited'] = true;
    if (queue.length > 0) {
      Module['kivKeysTaken']++;
      return Promise.resolve(queue.shift());
    }
    Module['kivState'] = 'waiting';
    return new Promise(function (resolve) { waiter = resolve; });
  };

  Module['kivSleep'] = function (milliseconds) {
    Module['kivState'] = 'delaying';
    return new Promise(function (resolve) {
      setTimeout(function () {
        Module['kivState'] = 'running';
        resolve();
      }, milliseconds);
    });
  };

  Module['kivOpen'] = function () {
    var canvas = Module['canvas'];
    context = canvas && canvas.getContext ? canvas.getContext('2d') : null;
    if (!context) return 0;
    canvas.width = Width;
    canvas.height = Height;
    image = context.createImageData(Width, Height);
    Module['kivState'] = 'running';
    return 1;
  };

  Module['kivClose'] = function () {
    Module['kivState'] = 'closed';
    if (Module['kivOnClose']) Module['kivOnClose']();
  };

  // One-bit rows, leftmost pixel in the high bit, 1 = ink.
  Module['kivShow'] = function (bits) {
    if (!context) return;
    var data = image.data;
    for (var y = 0, at = 0; y < Height; ++y) {
      for (var x = 0; x < Width; ++x, at += 4) {
        var colour = (bits[y * RowBytes + (x >> 3)] >> (7 - (x & 7))) & 1 ? Ink : Paper;
        data[at] = colour[0];
        data[at + 1] = colour[1];
        data[at + 2] = colour[2];
        data[at + 3] = 0xff;
      }
    }
    context.putImageData(image, 0, 0);
  };

  // The screen's text at each key wait (TextRead's lines with their change column), kept for
  // the page's reader of it, web/screen_text.js.
  Module['kivText'] = '';
  Module['kivScreenText'] = function (text) {
    Module['kivText'] = text;
    if (Module['kivOnScreenText']) Module['kivOnScreenText'](text);
  };

  // ---- KIV.CFG in the browser's storage, byte for byte (base64 in localStorage) ----

  function StoredSettings() {
    try {
      var text = window.localStorage.getItem(StorageKey);
      if (text === null) return null;
      var binary = atob(text);
      var bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      return bytes;
    } catch (e) {
      return null;  // no storage (or a damaged entry): the program starts with its defaults
    }
  }

  function StoreSettings(bytes) {
    var binary = '';
    for (var i = 0; i < bytes.length; i += 8192)
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    try {
      window.localStorage.setItem(StorageKey, btoa(binary));
      return true;
    } catch (e) {
      return false;  // full or refused: the file is stored at its next save
    }
  }

  function SameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  Module['kivHasStoredSettings'] = function () {
    try {
      return window.localStorage.getItem(StorageKey) !== null;
    } catch (e) {
      return false;
    }
  };

  // Moves the stored KIV.CFG to a key of its own, named with the time, so the next start reads
  // no settings and the file is still there to be looked at or restored. The copy is made
  // before the original goes where the storage has room for both; else the original makes room.
  Module['kivSetSettingsAside'] = function () {
    try {
      var text = window.localStorage.getItem(StorageKey);
      if (text === null) return null;
      var aside = StorageKey + ' set aside ' + new Date().toISOString();
      try {
        window.localStorage.setItem(aside, text);
        window.localStorage.removeItem(StorageKey);
      } catch (full) {
        window.localStorage.removeItem(StorageKey);
        try {
          window.localStorage.setItem(aside, text);
        } catch (still) {
          window.localStorage.setItem(StorageKey, text);  // no room at all: nothing moved
          return null;
        }
      }
      return aside;
    } catch (e) {
      return null;
    }
  };

  // Before the program starts: the stored settings become the current directory's KIV.CFG.
  function LoadSettings() {
    FS.mkdir(Folder);
    FS.chdir(Folder);
    lastStored = StoredSettings();
    if (lastStored) FS.writeFile(SettingsFile, lastStored);
  }

  // Copies KIV.CFG out whenever its bytes differ from the last copy stored.
  Module['kivKeepSettings'] = function () {
    var bytes;
    try {
      bytes = FS.readFile(SettingsFile);
    } catch (e) {
      return;  // never written: nothing to keep
    }
    if (SameBytes(bytes, lastStored)) return;
    if (StoreSettings(bytes)) lastStored = new Uint8Array(bytes);
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], [LoadSettings]);
})();
