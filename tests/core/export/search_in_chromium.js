// Drives headless Chromium over its DevTools pipe the way a reader uses the
// HTML reference: opens a page, clicks into the search box, types a query key
// by key, reads the result list, clicks the first result that is a type and
// reads the page it leads to.
//
//   node search_in_chromium.js CHROMIUM PAGE_URL QUERY [SCREENSHOT.png]
//
// Prints one line per result, "result TAB kind TAB text TAB href", then
// "followed TAB heading TAB url" for the page the click led to. Exits 1 with
// a message on standard error when a step fails or takes too long.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [chromium, pageUrl, query, screenshot] = process.argv.slice(2);
if (!chromium || !pageUrl || !query) {
  process.stderr.write("usage: node search_in_chromium.js CHROMIUM PAGE_URL QUERY [SCREENSHOT.png]\n");
  process.exit(2);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
const browser = spawn(chromium, [
  "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--user-data-dir=" + profile, "--window-size=1100,720", "--remote-debugging-pipe", "about:blank",
], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });

// The profile folder is removed once the browser has exited, so that no
// file of it is still being written.
let exited = false;
let status = 1;
browser.on("exit", () => {
  exited = true;
  try { fs.rmSync(profile, { recursive: true, force: true }); } catch (e) { /* a temporary folder */ }
  process.exit(status);
});
function finish(code, message) {
  if (message) process.stderr.write(message + "\n");
  status = code;
  if (!exited) browser.kill("SIGKILL");
}
setTimeout(() => finish(1, "Chromium took longer than 60 s"), 60000).unref();
process.stdout.on("error", () => finish(1));  // a reader that went away
browser.on("error", (e) => {
  process.stderr.write("Chromium did not start: " + e.message + "\n");
  process.exit(1);
});

// The DevTools protocol over the pipe: JSON messages ended by a NUL byte,
// written to the browser's fd 3 and read from its fd 4.
const toBrowser = browser.stdio[3];
const fromBrowser = browser.stdio[4];
let nextId = 1;
const pending = new Map();
const listeners = [];
let buffer = "";
fromBrowser.on("data", (chunk) => {
  buffer += chunk.toString("utf8");
  for (let end = buffer.indexOf("\0"); end >= 0; end = buffer.indexOf("\0")) {
    const message = JSON.parse(buffer.slice(0, end));
    buffer = buffer.slice(end + 1);
    if (message.id !== undefined && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) reject(new Error(message.error.message));
      else resolve(message.result);
    } else if (message.method) {
      listeners.slice().forEach((listener) => listener(message));
    }
  }
});

function send(method, params, sessionId) {
  const id = nextId++;
  toBrowser.write(JSON.stringify({ id, method, params: params || {}, sessionId }) + "\0");
  return new Promise((resolve, reject) => pending.set(id, { resolve, reject }));
}

function nextEvent(method, sessionId) {
  return new Promise((resolve) => {
    const listener = (message) => {
      if (message.method !== method || message.sessionId !== sessionId) return;
      listeners.splice(listeners.indexOf(listener), 1);
      resolve(message.params);
    };
    listeners.push(listener);
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
  const page = (method, params) => send(method, params, sessionId);
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await page("Runtime.evaluate", { expression, returnByValue: true });
    if (exceptionDetails) throw new Error("script failed: " + exceptionDetails.text);
    return result.value;
  };
  const click = async (selector) => {
    const box = await evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
      if (!e) return null; const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
    if (!box) throw new Error("nothing to click at " + selector);
    for (const type of ["mousePressed", "mouseReleased"])
      await page("Input.dispatchMouseEvent", { type, x: box.x, y: box.y, button: "left", clickCount: 1 });
  };
  const waitFor = async (expression, what) => {
    for (let i = 0; i < 100; i++) {
      if (await evaluate(expression)) return;
      await sleep(50);
    }
    throw new Error("gave up waiting for " + what);
  };

  await page("Page.enable");
  let loaded = nextEvent("Page.loadEventFired", sessionId);
  await page("Page.navigate", { url: pageUrl });
  await loaded;

  await click("#search");
  for (const key of query) {
    await page("Input.dispatchKeyEvent", { type: "keyDown", key, text: key, unmodifiedText: key });
    await page("Input.dispatchKeyEvent", { type: "keyUp", key });
  }
  await waitFor(`document.getElementById("search").value === ${JSON.stringify(query)} &&
                 !document.getElementById("results").hidden &&
                 document.querySelectorAll("#results li").length > 0`, "the result list");
  if (screenshot) {
    const { data } = await page("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(screenshot, Buffer.from(data, "base64"));
  }
  const results = await evaluate(`Array.from(document.querySelectorAll("#results li")).map((li) => {
      const a = li.querySelector("a");
      return [a ? li.querySelector(".kind").textContent : "note",
              a ? li.querySelector(".name").textContent : li.textContent, a ? a.href : ""]; })`);
  for (const [kind, text, href] of results) process.stdout.write(`result\t${kind}\t${text}\t${href}\n`);

  const typeKinds = ["type", "application", "enumeration"];
  const index = results.findIndex(([kind]) => typeKinds.includes(kind));
  if (index < 0) return;
  loaded = nextEvent("Page.loadEventFired", sessionId);
  await click(`#results li:nth-child(${index + 1}) a`);
  await loaded;
  const heading = await evaluate(`(document.querySelector("h1") || {}).textContent || ""`);
  const url = await evaluate("location.href");
  process.stdout.write(`followed\t${heading}\t${url}\n`);
}

main().then(() => finish(0), (e) => finish(1, e.message));
