// One table's bill: its lines, the goods total, and 开台 while the table is only booked.
import { texts } from './texts.js';
import { $, el, num } from './dom.js';

export function lineCount(bill) {
  return bill && Array.isArray(bill.lines) ? bill.lines.length : 0;
}

export function goodsTotal(bill) {
  if (!bill) return 0;
  if (bill.goodsTotal !== undefined && bill.goodsTotal !== null) return Number(bill.goodsTotal);
  return (bill.lines || []).reduce((sum, l) => sum + Number(l.price || 0) * Number(l.quantity || 0), 0);
}

let shown = '';

export function renderBill(table, bill, onDelete) {
  // JF0 booked: 开台 first; JF1 open: order; JF4 settled at the desk meanwhile: look only.
  const booked = table.state === 'JF0';
  const open = table.state === 'JF1';
  $('bill-title').textContent = table.room || '';
  const billId = bill && bill.billId ? texts.billNo(bill.billId) : '';
  $('bill-sub').textContent = [table.customer, billId].filter(Boolean).join(' · ');
  $('bill-hint').hidden = open;
  $('bill-hint').textContent = booked ? texts.openHint : texts.settled;
  $('bill-open').hidden = !booked;
  $('bill-add').hidden = !open;
  const lines = !booked && bill && Array.isArray(bill.lines) ? bill.lines : [];
  $('bill-empty').hidden = booked || lines.length > 0;
  $('bill-empty').textContent = bill ? texts.noLines : texts.loading;
  $('bill-count').textContent = lines.length ? texts.lineCount(lines.length) : '';
  $('bill-total').textContent = texts.money(num(booked ? 0 : goodsTotal(bill)));

  const key = JSON.stringify([table.destineId, table.state, lines]);
  if (key === shown) return;
  shown = key;
  $('bill-lines').replaceChildren(
    ...lines.map((line) => {
      const name = line.name || line.handName || '';
      const detail = [
        `${texts.money(num(line.price))} ${texts.times(num(line.quantity))}`,
        line.method,
        line.waiter,
        line.handName && line.handName !== name ? `${texts.handName} ${line.handName}` : '',
        Number(line.handAmount) ? `${texts.handAmount} ${texts.money(num(line.handAmount))}` : '',
      ].filter(Boolean).join(' · ');
      return el(
        'li',
        { 'data-line': String(line.lineId) },
        el('div', { class: 'what' }, el('div', { class: 'name', text: name }), el('div', { class: 'detail', text: detail })),
        el('span', { class: 'amount', text: texts.money(num(Number(line.price || 0) * Number(line.quantity || 0))) }),
        open && el('button', {
          type: 'button',
          class: 'del',
          text: texts.deleteLine,
          'aria-label': `${texts.deleteLine} ${name}`,
          onclick: () => onDelete(line, name),
        }),
      );
    }),
  );
}

export function forgetBill() {
  shown = '';
  $('bill-lines').replaceChildren();
}
