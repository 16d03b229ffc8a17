// The day part's tables as tiles, coloured as on the room board.
import { texts } from './texts.js';
import { $, el } from './dom.js';

// The desk counts noon up to 15:59 (start hour 15 or less).
export function partOfNow(now = new Date()) {
  return now.getHours() > 15 ? 'evening' : 'noon';
}

export function showPart(part) {
  for (const button of document.querySelectorAll('.segmented button'))
    button.setAttribute('aria-selected', String(button.dataset.part === part));
}

let shown = '';

export function renderTables(rows, onPick) {
  // Polling repaints only on a change, so a tap never lands on a tile being replaced.
  const key = JSON.stringify(rows);
  if (key === shown) return;
  shown = key;
  const box = $('tiles');
  box.replaceChildren(
    ...rows.map((row) => {
      const state = row.state === 'JF1' ? 'JF1' : 'JF0';
      const persons = Number(row.persons) > 0 ? texts.persons(row.persons) : '';
      const who = [row.customer, persons].filter(Boolean).join(' · ');
      const tile = el(
        'button',
        { type: 'button', class: `tile ${state}`, 'data-destine': String(row.destineId), onclick: () => onPick(row) },
        el('span', { class: 'room', text: row.room || '' }),
        el('span', { class: 'who', text: who }),
        el('span', { class: 'state', text: texts[`state${state}`] }),
      );
      // A colour the server names for the board wins over the page's own.
      if (row.tile) tile.style.background = row.tile;
      return tile;
    }),
  );
  $('no-tables').hidden = rows.length > 0;
}

export function forgetTables() {
  shown = '';
  $('tiles').replaceChildren();
}
