// Adding dishes: by group and sub-group, or by the pinyin quick key typed into the search box.
import { texts } from './texts.js';
import { $, el, num } from './dom.js';

let menu = { groups: [], methods: [], waiters: [] };
let items = []; // every item with its group and sub-group ids
let group = 0; // 0: all
let subGroup = 0;
let chosen = null;

// The desk's quick-key search: the typed text without blanks, at the start of the key, any case.
export function matches(item, typed) {
  const text = typed.replace(/\s+/g, '').toLowerCase();
  if (!text) return true;
  const key = String(item.quickKey || '').replace(/\s+/g, '').toLowerCase();
  return key.startsWith(text) || String(item.name || '').includes(typed.trim());
}

export function setMenu(data) {
  menu = {
    groups: Array.isArray(data && data.groups) ? data.groups : [],
    methods: Array.isArray(data && data.methods) ? data.methods : [],
    waiters: Array.isArray(data && data.waiters) ? data.waiters : [],
  };
  items = [];
  for (const g of menu.groups)
    for (const s of g.subGroups || [])
      for (const item of s.items || []) items.push({ ...item, group: g.id, subGroup: s.id });
  $('method').replaceChildren(...menu.methods.map((m) => el('option', { value: String(m.id), text: m.name })));
  $('waiter').replaceChildren(
    el('option', { value: '0', text: texts.noWaiter }),
    ...menu.waiters.map((w) => el('option', { value: String(w.id), text: w.name })),
  );
  group = 0;
  subGroup = 0;
  chosen = null;
}

export const hasMenu = () => items.length > 0 || menu.methods.length > 0;

function chip(label, pressed, onclick) {
  return el('button', { type: 'button', 'aria-pressed': String(pressed), text: label, onclick });
}

export function renderPicker() {
  const typed = $('quick').value;
  const searching = typed.trim() !== '';
  $('groups').replaceChildren(
    ...(searching || menu.groups.length < 2
      ? []
      : [
          chip(texts.allGroups, group === 0, () => pickGroup(0)),
          ...menu.groups.map((g) => chip(g.name, g.id === group, () => pickGroup(g.id))),
        ]),
  );
  const current = menu.groups.find((g) => g.id === group);
  const subs = current ? current.subGroups || [] : [];
  $('subgroups').replaceChildren(
    ...(searching || subs.length < 2
      ? []
      : [
          chip(texts.allGroups, subGroup === 0, () => pickSubGroup(0)),
          ...subs.map((s) => chip(s.name, s.id === subGroup, () => pickSubGroup(s.id))),
        ]),
  );
  const shown = items.filter((item) =>
    searching ? matches(item, typed) : (!group || item.group === group) && (!subGroup || item.subGroup === subGroup),
  );
  $('items').replaceChildren(
    ...shown.map((item) =>
      el(
        'li',
        {},
        el(
          'button',
          {
            type: 'button',
            'data-item': String(item.id),
            'aria-pressed': String(chosen !== null && chosen.id === item.id),
            onclick: () => choose(item),
          },
          el('span', { class: 'name' }, item.name, item.quickKey ? el('span', { class: 'key', text: item.quickKey }) : null),
          el('span', { class: 'price', text: texts.price(num(item.price), item.unit) }),
        ),
      ),
    ),
  );
  $('no-items').hidden = shown.length > 0;
  $('chosen-name').textContent = chosen ? chosen.name : texts.chooseDish;
  $('chosen-price').textContent = chosen ? texts.price(num(chosen.price), chosen.unit) : '';
}

function pickGroup(id) {
  group = id;
  subGroup = 0;
  renderPicker();
}

function pickSubGroup(id) {
  subGroup = id;
  renderPicker();
}

function choose(item) {
  chosen = item;
  renderPicker();
}

// Typing a new key forgets the picked dish, as at the desk.
export function onSearchInput() {
  chosen = null;
  renderPicker();
}

export function resetPicker() {
  $('quick').value = '';
  group = 0;
  subGroup = 0;
  chosen = null;
  resetEntry();
  if (menu.methods.length) $('method').value = String(menu.methods[0].id);
  $('remark').open = false;
}

// After a line is saved: one of the next, no remark, no waiter; the method stays.
export function resetEntry() {
  $('qty').value = '1';
  $('hand-name').value = '';
  $('hand-amount').value = '';
  $('waiter').value = '0';
}

export function step(delta) {
  const now = Number($('qty').value.replace(',', '.'));
  const next = Number.isFinite(now) ? Math.floor(now) + delta : 1;
  $('qty').value = String(Math.max(1, next));
}

// The line to send, or a text saying what is missing.
export function lineToAdd() {
  if (!chosen) return { error: texts.pickFirst };
  const quantityText = $('qty').value.trim().replace(',', '.');
  const quantity = Number(quantityText);
  if (quantityText === '' || !Number.isFinite(quantity)) return { error: texts.badQuantity };
  const amountText = $('hand-amount').value.trim().replace(',', '.');
  const handAmount = amountText === '' ? 0 : Number(amountText);
  if (!Number.isFinite(handAmount)) return { error: texts.badAmount };
  return {
    line: {
      itemId: chosen.id,
      quantity,
      method: Number($('method').value) || 0,
      waiterId: Number($('waiter').value) || 0,
      handName: $('hand-name').value.trim(),
      handAmount,
    },
    name: chosen.name,
  };
}
