// The page around the program: fits the screen to the page, turns the keyboard, the buttons,
// presses, swipes and the wheel on the screen, and the device's on-screen keyboard into the
// front end's key queue (platform/web/web_glue.js, inside kiv.js), shows the end of a run, makes
// the page installable over http(s), and then loads the program.
'use strict';
var canvas = document.getElementById('screen');
var frame = document.getElementById('frame');
var typing = document.getElementById('typing');
var output = [];

// ---- The screen's size ----

// The largest whole number of device pixels per screen pixel that fits the page, centred on a
// whole device pixel, so that no screen pixel is smeared over two. Where that fills less than
// three quarters of what fits (a phone upright), the largest size that fits, sampled to the
// nearest pixel (image-rendering: pixelated), so the text stays sharp if uneven.
function FitScreen() {
  var ratio = window.devicePixelRatio || 1;
  var deviceWidth = Math.floor(document.documentElement.clientWidth * ratio);
  var deviceHeight = Math.floor(window.innerHeight * ratio);
  var most = Math.min(deviceWidth / 640, deviceHeight / 200);
  var whole = Math.floor(most);
  var width = whole >= 1 && whole >= 0.75 * most ? 640 * whole : Math.floor(640 * most);
  var left = Math.floor((deviceWidth - width) / 2);
  canvas.style.width = (width / ratio) + 'px';
  canvas.style.height = (Math.floor(width * 200 / 640) / ratio) + 'px';
  frame.style.width = canvas.style.width;
  frame.style.marginLeft = (left / ratio) + 'px';
  canvas.dataset.scale = String(width / 640);  // device pixels per screen pixel
}

// ---- The run's end ----

function ShowEnd(status) {
  if (!document.getElementById('end').hidden) return;
  typing.blur();
  canvas.hidden = true;
  document.getElementById('fkeys').hidden = true;
  document.getElementById('more').hidden = true;
  document.getElementById('output').textContent = output.join('\n');
  document.getElementById('end').hidden = false;
  document.getElementById('status').textContent =
      status ? 'KIV stopped (status ' + status + ').' : 'KIV has ended.';
  // Out of memory before the first key wait is the stored KIV.CFG, read at start-up: starting
  // again would read it again, so the page offers to start without it.
  var settingsFailed = status === 99 && !Module.kivWaited && Module.kivHasStoredSettings();
  document.getElementById('defaults').hidden = !settingsFailed;
  document.getElementById('aside').hidden = !settingsFailed;
  document.getElementById(settingsFailed ? 'defaults' : 'again').focus();
  if (window.KivScreenText) KivScreenText.Ended(output.join('\n'));
}

var Module = {
  canvas: canvas,
  print: function (text) { output.push(text); },
  printErr: function (text) { output.push(text); console.error(text); },
  onRuntimeInitialized: function () {
    document.getElementById('status').textContent =
        'Keys: F1 to F10, Shift+F1, the arrows, Home, End, PgUp, PgDn, Enter, digits, and ' +
        'letters in the search lists; Menu or Alt+F10 for the menu bar; Esc on the main screen ' +
        'quits. Click or tap the screen; swipe or wheel through lists. Ctrl+L takes the ' +
        'keyboard focus out of the page (the program keeps Tab).';
    canvas.focus();
  },
  onExit: function (status) { ShowEnd(status); },
  onAbort: function (what) {
    output.push('KIV stopped: ' + what);
    ShowEnd(1);
  }
};

// The runtime ends the program by throwing its exit status out of the resumed wait; that is
// the normal end of a run, shown by onExit, not an error.
function IsExit(error) { return error && error.name === 'ExitStatus'; }
window.addEventListener('error', function (event) { if (IsExit(event.error)) event.preventDefault(); });
window.addEventListener('unhandledrejection', function (event) {
  if (IsExit(event.reason)) event.preventDefault();
});

function Running() { return Module.kivState !== 'closed' && Module.kivPushKey; }

// ---- Keys ----

// While the program runs, the keys it takes are its own: F1 opens no help, F5 does not reload.
window.addEventListener('keydown', function (event) {
  if (!Running()) return;
  var code = Module.kivKeyCode(event);
  if (!code) return;
  event.preventDefault();
  Module.kivPushKey(code);
});
window.addEventListener('keyup', function (event) {
  if (!Running()) return;
  if (event.key === 'Alt' || Module.kivKeyCode(event)) event.preventDefault();
});
window.addEventListener('contextmenu', function (event) {
  if (Module.kivState !== 'closed') event.preventDefault();
});

// The buttons send their keys and never take the focus: the keyboard (or the on-screen
// keyboard's field) stays where it was. They look pressed while the finger or the mouse button
// is down (a touch browser's :active can stay on after the tap).
document.querySelectorAll('#frame button').forEach(function (button) {
  button.tabIndex = -1;
  button.addEventListener('mousedown', function (event) { event.preventDefault(); });
  button.addEventListener('pointerdown', function () { button.classList.add('down'); });
  ['pointerup', 'pointercancel', 'pointerleave'].forEach(function (name) {
    button.addEventListener(name, function () { button.classList.remove('down'); });
  });
});
document.querySelectorAll('button[data-code]').forEach(function (button) {
  button.addEventListener('click', function () {
    if (Running()) Module.kivPushKey(parseInt(button.dataset.code, 16));
  });
});
document.getElementById('again').addEventListener('click', function () { location.reload(); });
document.getElementById('defaults').addEventListener('click', function () {
  Module.kivSetSettingsAside();
  location.reload();
});

// ---- The device's on-screen keyboard ----

// A field off the screen takes the focus, so a touch device shows its keyboard; what is typed
// there becomes keys. A hardware keyboard's keys are taken by the keydown handler above before
// they reach the field; an on-screen keyboard often sends no key names, only the text. The
// field keeps one space, so that Backspace always has something to delete and is reported.
var Kept = ' ';
function ResetTyping() {
  typing.value = Kept;
  typing.setSelectionRange(Kept.length, Kept.length);
}
typing.addEventListener('input', function (event) {
  if (!Running()) return;
  var text = typing.value.indexOf(Kept) === 0 ? typing.value.slice(Kept.length) : typing.value;
  if (event.inputType && event.inputType.indexOf('delete') === 0) {
    Module.kivPushKey(0x0e08);
  } else {
    for (var i = 0; i < text.length; ++i) {
      var code = text[i] === '\n' ? 0x1c0d : Module.kivKeyCode({ key: text[i] });
      if (code) Module.kivPushKey(code);
    }
  }
  ResetTyping();
});
var keyboard = document.getElementById('keyboard');
keyboard.addEventListener('click', function () {
  if (document.activeElement === typing) {
    canvas.focus();
  } else {
    ResetTyping();
    typing.focus();
  }
});
typing.addEventListener('focus', function () { keyboard.setAttribute('aria-pressed', 'true'); });
typing.addEventListener('blur', function () { keyboard.setAttribute('aria-pressed', 'false'); });

// ---- Presses, swipes and the wheel on the screen ----

var Slop = 10;        // CSS pixels a finger may drift and still tap
var SwipeStep = 24;   // CSS pixels of a vertical swipe per line
var WheelStep = 100;  // pixels of wheel travel per line (one notch of a common mouse)

function PressAt(clientX, clientY) {
  var box = canvas.getBoundingClientRect();
  Module.kivPushPress(Math.floor((clientX - box.left) * 640 / box.width),
                      Math.floor((clientY - box.top) * 200 / box.height));
}

var touch = null;  // the finger or pen on the screen: where it went down, lines swiped so far
canvas.addEventListener('pointerdown', function (event) {
  if (!event.isPrimary || event.button !== 0 || !Running()) return;
  // With the on-screen keyboard up, a tap on the screen must not take its focus away.
  if (document.activeElement === typing) event.preventDefault();
  touch = { id: event.pointerId, x: event.clientX, y: event.clientY, lines: 0, swiped: false,
            mouse: event.pointerType === 'mouse' };
});
canvas.addEventListener('mousedown', function (event) {
  if (document.activeElement === typing) event.preventDefault();
});
canvas.addEventListener('pointermove', function (event) {
  if (!touch || event.pointerId !== touch.id || touch.mouse || !Running()) return;
  var dy = event.clientY - touch.y;
  if (Math.abs(dy) > Slop || Math.abs(event.clientX - touch.x) > Slop) touch.swiped = true;
  var lines = Math.trunc(-dy / SwipeStep);  // a finger moving up brings the lines below
  for (; touch.lines < lines; ++touch.lines) Module.kivPushWheel(false);
  for (; touch.lines > lines; --touch.lines) Module.kivPushWheel(true);
});
canvas.addEventListener('pointerup', function (event) {
  if (!touch || event.pointerId !== touch.id) return;
  if (!touch.swiped && Running()) PressAt(touch.x, touch.y);
  touch = null;
});
canvas.addEventListener('pointercancel', function () { touch = null; });

var wheel = 0;
canvas.addEventListener('wheel', function (event) {
  if (!Running()) return;
  event.preventDefault();
  var unit = event.deltaMode === 0 ? 1 : event.deltaMode === 1 ? WheelStep / 3 : WheelStep * 3;
  wheel += event.deltaY * unit;
  for (; wheel >= WheelStep; wheel -= WheelStep) Module.kivPushWheel(false);
  for (; wheel <= -WheelStep; wheel += WheelStep) Module.kivPushWheel(true);
}, { passive: false });

// ---- Start ----

// Installable and offline over http(s); from file:// there is neither a manifest nor a service
// worker to have, and the page works as it is.
if (location.protocol === 'http:' || location.protocol === 'https:') {
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('KIV works online only here: ' + error.message);
    });
  }
}

window.addEventListener('resize', FitScreen);
if (window.ResizeObserver) new ResizeObserver(FitScreen).observe(document.documentElement);
frame.hidden = false;
FitScreen();

var program = document.createElement('script');
program.src = 'kiv.js';
program.onerror = function () { KivFailed('kiv.js'); };
document.body.appendChild(program);
