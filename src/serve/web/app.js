// The phone page: log in, the day part's tables, a table's bill, adding dishes.
import { texts } from './texts.js';
import { api, setCsrf } from './api.js';
import { $, fillTexts, showView, toast, hideToast, confirmSheet, num } from './dom.js';
import { partOfNow, showPart, renderTables, forgetTables } from './tables.js';
import { renderBill, forgetBill, goodsTotal, lineCount } from './bill.js';
import * as picker from './picker.js';

// The desk's changes show on the phone within 2 s: poll what is on screen every 1.5 s.
const POLL_MS = 1500;

const state = {
  view: 'login',
  part: partOfNow(),
  table: null, // the tile's row: destineId, room, customer, state
  bill: null,
};

// ---- polling: one task, the visible view's, never two requests at once ----
let pollTask = null;
let polling = false;
let lastPollError = '';

setInterval(() => {
  if (pollTask && !polling && document.visibilityState === 'visible') runPoll();
}, POLL_MS);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible' && pollTask && !polling) runPoll();
});

async function runPoll() {
  const task = pollTask;
  polling = true;
  try {
    await task();
    lastPollError = '';
  } catch (e) {
    if (task !== pollTask) return;
    if (e.status === 401) return sessionEnded(e.message);
    // The reservation went at the desk (cancelled): back to the tables with the reason.
    if (e.status === 404 && state.view !== 'tables') {
      state.table = null;
      go('tables');
      toast(e.message, 'error');
      return;
    }
    // A lost network would otherwise repeat its message every tick.
    if (e.message !== lastPollError) toast(e.message, 'error');
    lastPollError = e.message;
  } finally {
    polling = false;
  }
}

function poll(task) {
  pollTask = task;
  lastPollError = '';
  if (task && !polling) runPoll();
}

// ---- views and the phone's back button ----
function go(view, push = false) {
  state.view = view;
  showView(view);
  if (push) history.pushState({ view }, '');
  else history.replaceState({ view }, '');
  if (view === 'tables') poll(loadTables);
  else if (view === 'bill' || view === 'picker') poll(loadBill);
  else poll(null);
}

window.addEventListener('popstate', (e) => {
  if (state.view === 'login') return history.replaceState({ view: 'login' }, '');
  const want = e.state && e.state.view;
  if ((want === 'bill' || want === 'picker') && state.table) enter(want);
  else enter('tables');
});

function enter(view) {
  state.view = view;
  showView(view);
  if (view === 'tables') poll(loadTables);
  else poll(loadBill);
  if (view === 'bill') renderCurrentBill();
  if (view === 'picker') showPicker();
}

function back(parent) {
  if (history.state && history.state.view === state.view && history.length > 1) history.back();
  else enter(parent);
}

// Every action: the button waits, and a refusal shows the server's own words.
async function act(button, work) {
  if (button) button.disabled = true;
  try {
    return await work();
  } catch (e) {
    if (e.status === 401) sessionEnded(e.message);
    else toast(e.message, 'error');
    return undefined;
  } finally {
    if (button) button.disabled = false;
  }
}

// ---- log in and out ----
function showLogin() {
  setCsrf('');
  state.table = null;
  state.bill = null;
  forgetTables();
  forgetBill();
  go('login');
  $('login-password').value = '';
}

function sessionEnded(message) {
  showLogin();
  toast(message || texts.sessionEnded, 'error');
}

function signedIn(data) {
  setCsrf(data.csrf);
  $('who').textContent = data.name || '';
  showPart(state.part);
  go('tables');
  loadMenu();
}

async function loadMenu() {
  try {
    picker.setMenu(await api.menu());
  } catch (e) {
    if (e.status !== 401) toast(e.message, 'error');
  }
}

$('login-form').addEventListener('submit', (e) => {
  e.preventDefault();
  const login = $('login-name').value.trim();
  const password = $('login-password').value;
  const button = $('login-submit');
  button.textContent = texts.signingIn;
  act(button, async () => {
    try {
      signedIn(await api.login(login, password));
      hideToast();
    } finally {
      button.textContent = texts.signIn;
    }
  });
});

$('sign-out').addEventListener('click', async () => {
  if (!(await confirmSheet(texts.signOutConfirm, texts.signOut))) return;
  await api.logout().catch(() => {});
  showLogin();
});

// ---- tables ----
async function loadTables() {
  const part = state.part;
  const rows = await api.tables(part);
  if (state.view !== 'tables' || part !== state.part) return;
  renderTables(Array.isArray(rows) ? rows : [], openTable);
}

for (const button of document.querySelectorAll('.segmented button')) {
  button.addEventListener('click', () => {
    state.part = button.dataset.part;
    showPart(state.part);
    forgetTables();
    poll(loadTables);
  });
}

function openTable(row) {
  state.table = { ...row };
  state.bill = null;
  forgetBill();
  renderCurrentBill();
  go('bill', true);
}

// ---- the bill ----
async function loadBill() {
  const table = state.table;
  if (!table) return;
  if (table.state !== 'JF1') {
    // Booked only: watch the tables in case the desk opens it.
    const rows = await api.tables(state.part);
    const row = Array.isArray(rows) ? rows.find((r) => String(r.destineId) === String(table.destineId)) : null;
    if (table !== state.table) return;
    if (row && row.state === 'JF1') state.table = { ...table, ...row };
    else return;
  }
  const bill = await api.bill(state.table.destineId);
  if (state.table.destineId !== table.destineId) return;
  state.bill = bill;
  if (bill && bill.state) state.table.state = bill.state;
  renderCurrentBill();
}

function renderCurrentBill() {
  if (!state.table) return;
  renderBill(state.table, state.bill, deleteLine);
  const count = lineCount(state.bill);
  $('picker-summary').textContent = count ? `${texts.lineCount(count)} ${texts.money(num(goodsTotal(state.bill)))}` : '';
}

$('bill-back').addEventListener('click', () => back('tables'));

$('bill-open').addEventListener('click', (e) => {
  const table = state.table;
  const button = e.currentTarget;
  button.textContent = texts.opening;
  act(button, async () => {
    try {
      await api.open(table.destineId);
      table.state = 'JF1';
      toast(texts.opened);
      await loadBill();
    } finally {
      button.textContent = texts.openTable;
    }
  });
});

async function deleteLine(line, name) {
  if (!(await confirmSheet(texts.deleteConfirm(name, num(line.quantity)), texts.deleteLine))) return;
  await act(null, async () => {
    await api.deleteLine(state.table.destineId, line.lineId);
    toast(texts.deleted);
    await loadBill();
  });
}

// ---- adding dishes ----
$('bill-add').addEventListener('click', async () => {
  if (!picker.hasMenu()) await loadMenu();
  picker.resetPicker();
  go('picker', true);
  showPicker();
});

function showPicker() {
  $('picker-title').textContent = state.table ? state.table.room : '';
  picker.renderPicker();
  renderCurrentBill();
}

$('picker-back').addEventListener('click', () => back('bill'));
$('quick').addEventListener('input', picker.onSearchInput);
$('quick').addEventListener('keydown', (e) => {
  // Enter closes the phone's keyboard so the list shows whole.
  if (e.key === 'Enter') $('quick').blur();
});
$('qty-less').addEventListener('click', () => picker.step(-1));
$('qty-more').addEventListener('click', () => picker.step(1));

$('add-line').addEventListener('click', (e) => {
  const wanted = picker.lineToAdd();
  if (wanted.error) return toast(wanted.error, 'error');
  act(e.currentTarget, async () => {
    await api.addLine(state.table.destineId, wanted.line);
    toast(texts.added(wanted.name, num(wanted.line.quantity)));
    picker.resetEntry();
    await loadBill();
  });
});

// ---- start: a session may still be alive after a reload ----
fillTexts();
showPart(state.part);
api.session().then(signedIn, () => showLogin());
