// The JSON API of qavoctl serve. The session cookie is HttpOnly: the page only ever holds the
// CSRF token, which every write sends back in X-Qavo-CSRF.
import { texts } from './texts.js';

let csrf = '';

export class ApiError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

export function setCsrf(token) {
  csrf = token || '';
}

async function call(method, path, body) {
  const headers = { Accept: 'application/json' };
  if (body !== undefined) headers['Content-Type'] = 'application/json';
  if (method !== 'GET') headers['X-Qavo-CSRF'] = csrf;
  let response;
  try {
    response = await fetch(path, {
      method,
      headers,
      body: body === undefined ? undefined : JSON.stringify(body),
      credentials: 'same-origin',
      cache: 'no-store',
    });
  } catch {
    throw new ApiError(0, texts.networkError);
  }
  let data = null;
  const text = await response.text().catch(() => '');
  if (text) {
    try {
      data = JSON.parse(text);
    } catch {
      data = null;
    }
  }
  if (!response.ok) {
    const message = data && typeof data.error === 'string' && data.error ? data.error : texts.serverError(response.status);
    throw new ApiError(response.status, message);
  }
  return data;
}

export const api = {
  session: () => call('GET', '/api/session'),
  login: (login, password) => call('POST', '/api/login', { login, password }),
  logout: () => call('POST', '/api/logout', {}),
  tables: (part) => call('GET', `/api/tables?part=${encodeURIComponent(part)}`),
  menu: () => call('GET', '/api/menu'),
  open: (destineId) => call('POST', `/api/tables/${encodeURIComponent(destineId)}/open`, {}),
  bill: (destineId) => call('GET', `/api/tables/${encodeURIComponent(destineId)}/bill`),
  addLine: (destineId, line) => call('POST', `/api/tables/${encodeURIComponent(destineId)}/lines`, line),
  deleteLine: (destineId, lineId) =>
    call('DELETE', `/api/tables/${encodeURIComponent(destineId)}/lines/${encodeURIComponent(lineId)}`),
};
