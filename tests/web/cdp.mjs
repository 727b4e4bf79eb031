// A small client of Chromium's remote-debugging protocol: starts a headless Chromium on a profile
// folder, opens pages, and gathers each page's console lines.
import { spawn } from "node:child_process";

export async function launchChromium(profile, { width, height, chromium = "chromium" }) {
  const child = spawn(chromium, ["--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
    "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1", `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`, "--enable-unsafe-swiftshader", "--lang=en-US", "--autoplay-policy=no-user-gesture-required",
    "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
  const address = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("Chromium did not start: " + text)), 30000);
    child.stderr.on("data", (chunk) => {
      text += chunk;
      const found = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    child.on("exit", (code) => reject(new Error(`Chromium exited (${code}): ${text}`)));
  });
  const browser = new Connection(new WebSocket(address));
  await browser.opened;
  browser.process = child;
  return browser;
}

class Connection {
  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.opened = new Promise((resolve, reject) => {
      socket.onopen = resolve;
      socket.onerror = reject;
    });
    socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (data.id && this.waiting.has(data.id)) {
        const { resolve, reject, method } = this.waiting.get(data.id);
        this.waiting.delete(data.id);
        if (data.error) reject(new Error(`${method}: ${data.error.message}`));
        else resolve(data.result);
      } else if (data.method) {
        for (const listener of this.listeners) listener(data);
      }
    };
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }
  async openPage({ width, height }) {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    this.listeners.push((event) => event.sessionId === sessionId && page.event(event));
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: true });
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    return page;
  }
  // Closes the browser and waits for its process to end, so that its profile can be removed.
  async close() {
    const ended = new Promise((resolve) => {
      if (this.process.exitCode !== null) resolve();
      else this.process.on("exit", resolve);
    });
    this.send("Browser.close").catch(() => {});
    const timer = setTimeout(() => this.process.kill("SIGKILL"), 10000);
    await ended;
    clearTimeout(timer);
  }
}

class Page {
  constructor(connection, sessionId, targetId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.lines = [];
    this.waiters = [];
  }
  send(method, params = {}) {
    return this.connection.send(method, params, this.sessionId);
  }
  event({ method, params }) {
    let line = null;
    if (method === "Runtime.consoleAPICalled")
      line = params.args.map((arg) => (arg.value !== undefined ? String(arg.value) : arg.description)).join(" ");
    else if (method === "Runtime.exceptionThrown")
      line = "exception: " + (params.exceptionDetails.exception?.description ?? params.exceptionDetails.text);
    if (line === null) return;
    this.lines.push(line);
    this.waiters = this.waiters.filter((waiter) => !waiter(line));
  }
  // Resolves with the first console line (since the last navigation) matching `pattern`.
  waitFor(pattern, seconds = 30) {
    const found = this.lines.find((line) => pattern.test(line));
    if (found) return Promise.resolve(found);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        reject(new Error(`no console line matching ${pattern} in ${seconds} s; the page said:\n  ` +
          this.lines.join("\n  ")));
      }, seconds * 1000);
      this.waiters.push((line) => {
        if (!pattern.test(line)) return false;
        clearTimeout(timer);
        resolve(line);
        return true;
      });
    });
  }
  async navigate(url) {
    this.lines = [];
    await this.send("Page.navigate", { url });
  }
  touch(type, x, y) {
    const touchPoints = type === "touchEnd" ? [] : [{ x, y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
    return this.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
  close() {
    return this.connection.send("Target.closeTarget", { targetId: this.targetId });
  }
}
