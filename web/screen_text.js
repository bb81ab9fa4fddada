// The screen in words for screen readers: at every key wait the program's platform hands over
// the screen's text (Module.kivScreenText, from web_glue.js). A visually hidden live region
// says what changed; a visually hidden copy of the whole text, a heading for each window and a
// list for its rows, can be read at leisure. Linked into kiv.js after web_glue.js (--pre-js), so
// it runs before the program starts, with the page's document in place.
(function () {
  'use strict';
  var Style =
    '.kiv-unseen { position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0;' +
    ' overflow: hidden; clip: rect(0 0 0 0); clip-path: inset(50%); white-space: nowrap; border: 0; }' +
    // The screen is focusable for the keys; where it has the focus it shows it.
    '#screen:focus-visible { outline: 3px solid #e8c547; outline-offset: 3px; }';

  var said = null, copy = null, flip = false;

  function Element(tag, attributes, text) {
    var element = document.createElement(tag);
    for (var name in attributes) element.setAttribute(name, attributes[name]);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function SetUp() {
    var style = Element('style');
    style.textContent = Style;
    document.head.appendChild(style);
    var main = document.querySelector('main') || document.body;
    if (!document.querySelector('h1'))
      main.insertBefore(Element('h1', { class: 'kiv-unseen' }, document.title), main.firstChild);
    said = Element('div', { id: 'kiv-said', class: 'kiv-unseen', role: 'status', 'aria-live': 'polite',
      'aria-atomic': 'true' });
    copy = Element('section', { id: 'kiv-text', class: 'kiv-unseen', 'aria-label': 'The screen in words' });
    main.appendChild(said);
    main.appendChild(copy);
  }

  // The lines of TextRead with changes: a change column ('*' new), then either a heading
  // ("window TITLE", "screen", "keys") or a row ("> " highlighted, "  " plain) and its text.
  function Parse(text) {
    var sections = [];
    text.split('\n').forEach(function (line) {
      if (line === '') return;
      var fresh = line[0] === '*', rest = line.slice(1);
      if (rest[0] !== ' ' && rest[0] !== '>') {
        var space = rest.indexOf(' ');
        var kind = space < 0 ? rest : rest.slice(0, space);
        sections.push({ kind: kind, title: space < 0 ? '' : rest.slice(space + 1), fresh: fresh, rows: [] });
      } else if (sections.length) {
        sections[sections.length - 1].rows.push(
          { text: rest.slice(2), highlighted: rest[0] === '>', fresh: fresh });
      }
    });
    return sections;
  }

  // The dotted leaders of the menus and the help ("Info ....... F2") would be read out dot by
  // dot: they become a pause.
  function RowText(row) { return row.text.replace(/\s*\.{2,}\s*/g, ', ').trim(); }

  // A window that opened: its title and every row. Otherwise what was drawn anew; in a menu or
  // a list, whose rows are all drawn again at each key, only the highlighted row. The key
  // labels stay in the copy.
  function Announcement(sections) {
    var words = [];
    sections.forEach(function (section) {
      if (section.kind === 'keys') return;
      var rows = section.rows;
      if (section.kind === 'window' && section.fresh) {
        if (section.title) words.push(section.title);
      } else {
        rows = rows.filter(function (row) { return row.fresh; });
        var highlighted = rows.filter(function (row) { return row.highlighted; });
        if (section.kind === 'window' && highlighted.length) rows = highlighted;
      }
      rows.forEach(function (row) {
        var text = RowText(row);
        if (text) words.push(text);
      });
    });
    return words.join('. ');
  }

  function Say(text) {
    if (!text) return;
    flip = !flip;  // the same words again still change the region, so they are said again
    said.textContent = text + (flip ? '' : '\u00a0');
  }

  function Heading(section) {
    if (section.kind === 'screen') return 'Main screen';
    if (section.kind === 'keys') return 'Key labels';
    return section.title ? 'Window: ' + section.title : 'Menu';
  }

  function ShowCopy(sections) {
    copy.textContent = '';
    sections.forEach(function (section) {
      copy.appendChild(Element('h2', {}, Heading(section)));
      var list = Element('ul');
      section.rows.forEach(function (row) {
        var item = Element('li', {}, RowText(row));
        if (row.highlighted) item.setAttribute('aria-current', 'true');
        list.appendChild(item);
      });
      if (section.rows.length) copy.appendChild(list);
    });
  }

  Module['kivOnScreenText'] = function (text) {
    var sections = Parse(text);
    ShowCopy(sections);
    Say(Announcement(sections));
  };

  // The page calls this with the sign-off lines when the program has ended.
  window.KivScreenText = {
    Ended: function (text) {
      copy.textContent = '';
      Say(text.split('\n').join(' '));
    },
  };

  SetUp();
})();
