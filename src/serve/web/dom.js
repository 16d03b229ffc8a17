// Small helpers shared by the views: element building, the texts of index.html, the message
// line near the thumb and the confirmation sheet.
import { texts } from './texts.js';

export const $ = (id) => document.getElementById(id);

export function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(props)) {
    if (value === undefined || value === null || value === false) continue;
    if (key === 'class') node.className = value;
    else if (key === 'text') node.textContent = value;
    else if (key.startsWith('on')) node.addEventListener(key.slice(2), value);
    else if (key in node && typeof value !== 'string') node[key] = value;
    else node.setAttribute(key, value === true ? '' : value);
  }
  for (const child of children) if (child !== null && child !== undefined && child !== false) node.append(child);
  return node;
}

// index.html carries keys, not words: data-t for the text, data-t-placeholder and data-t-label
// for the placeholder and the accessible name.
export function fillTexts(root = document) {
  for (const node of root.querySelectorAll('[data-t]')) node.textContent = texts[node.dataset.t];
  for (const node of root.querySelectorAll('[data-t-placeholder]')) node.placeholder = texts[node.dataset.tPlaceholder];
  for (const node of root.querySelectorAll('[data-t-label]')) node.setAttribute('aria-label', texts[node.dataset.tLabel]);
  document.title = texts.title;
}

export function showView(name) {
  for (const view of document.querySelectorAll('.view')) view.hidden = view.id !== `view-${name}`;
  if (!$('toast').hidden) placeToast();
}

// Money and quantities as the desk shows them: no trailing zeros.
export function num(value) {
  const n = Number(value);
  if (!Number.isFinite(n)) return '';
  return String(Math.round(n * 100) / 100);
}

let toastTimer = 0;

// The message sits just above the visible view's dock, where the thumb already is.
export function toast(message, kind = 'info') {
  const box = $('toast');
  box.textContent = message;
  box.className = kind;
  box.hidden = false;
  placeToast();
  clearTimeout(toastTimer);
  toastTimer = setTimeout(hideToast, kind === 'error' ? 5000 : 2200);
}

function placeToast() {
  const dock = document.querySelector('.view:not([hidden]) .dock');
  $('toast').style.bottom = `${(dock ? dock.offsetHeight : 0) + 12}px`;
}

export function hideToast() {
  clearTimeout(toastTimer);
  $('toast').hidden = true;
}

// Resolves true only on the destructive button; Cancel, the veil and Esc keep the data.
export function confirmSheet(message, yesText) {
  const veil = $('confirm');
  const yes = $('confirm-yes');
  const no = $('confirm-no');
  hideToast();
  $('confirm-text').textContent = message;
  yes.textContent = yesText;
  veil.hidden = false;
  no.focus();
  return new Promise((resolve) => {
    const finish = (answer) => {
      veil.hidden = true;
      yes.removeEventListener('click', onYes);
      no.removeEventListener('click', onNo);
      veil.removeEventListener('click', onVeil);
      document.removeEventListener('keydown', onKey);
      resolve(answer);
    };
    const onYes = () => finish(true);
    const onNo = () => finish(false);
    const onVeil = (e) => { if (e.target === veil) finish(false); };
    const onKey = (e) => { if (e.key === 'Escape') finish(false); };
    yes.addEventListener('click', onYes);
    no.addEventListener('click', onNo);
    veil.addEventListener('click', onVeil);
    document.addEventListener('keydown', onKey);
  });
}
