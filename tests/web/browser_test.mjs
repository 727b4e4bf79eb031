// The browser version in headless Chromium: a script hires and merges and quits; a second visit on
// the same browser profile finds the same army and gold; a second tab is refused the save; a merge
// by real touch events reaches the save; hiding the tab copies the save; the page's picture is
// compared with its reference.
// The first script is the one of the window's NinjaNew screen picture, so the page must draw the
// window's reference picture.
// Usage: node --experimental-websocket browser_test.mjs BUILD_WEB KUNAI_PICTURES SCRIPT REFERENCE OUT_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { launchChromium } from "./cdp.mjs";

const [site, pictures, scriptFile, reference, out] = process.argv.slice(2);
const width = 540;
const height = 960;
const canvasScale = width / 720;  // the game's canvas is 720 units wide; at 9:16 no bars

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
const server = http.createServer((request, response) => {
  const file = path.join(site, path.normalize(decodeURIComponent(request.url.split(/[?#]/)[0])).replace(/^(\.\.[/\\])+/, ""));
  fs.readFile(file.endsWith("/") ? file + "index.html" : file, (error, body) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" }).end(body);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const base = `http://127.0.0.1:${server.address().port}/index.html`;
// Each visit its own query, so that a new address is a new load and not a jump within the page.
let visits = 0;
const address = (script) => `${base}?visit=${++visits}#fixed-clock=1&script=${encodeURIComponent(script.join("\n"))}`;

const failures = [];
let passed = 0;
function check(name, ok, detail = "") {
  if (ok) {
    passed++;
    console.log(`ok: ${name}`);
  } else {
    failures.push(name);
    console.log(`FAILED: ${name} ${detail}`);
  }
}
const stateOf = async (page) => JSON.parse((await page.waitFor(/^\{.*"ninjas"/)).trim());
const army = (state) => state.ninjas.map((ninja) => ninja.lv).sort((a, b) => a - b).join(",");

fs.mkdirSync(out, { recursive: true });
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kunai-web-profile-"));
const browser = await launchChromium(profile, { width, height });
try {
  const page = await browser.openPage({ width, height });

  // A fresh save: ninjas hired with the hire button, the first two merged, the state printed, quit.
  const script = fs.readFileSync(scriptFile, "utf8").split("\n").filter((line) => line && !line.startsWith("#"));
  await page.navigate(address([...script, "state", "quit"]));
  const first = await stateOf(page);
  await page.waitFor(/^kunai: closed/);
  await page.waitFor(/^kunai: save synced/);
  check("the script hires and merges", first.ninjas.length >= 2 && first.ninjas.some((n) => n.lv === 2),
    JSON.stringify(first.ninjas));
  fs.writeFileSync(path.join(out, "after-merge.png"), await page.screenshot());

  // The same profile again: the save came back from the browser's storage. The boss alert that opens
  // the stage is sent away, so that the field takes the finger below.
  await page.navigate(address(["wait 2", "back", "state"]));
  const second = await stateOf(page);
  check("a second visit finds the same army", army(second) === army(first), `${army(first)} then ${army(second)}`);
  check("a second visit finds the same gold", JSON.stringify(second.gold) === JSON.stringify(first.gold),
    `${JSON.stringify(first.gold)} then ${JSON.stringify(second.gold)}`);

  // A second tab on the same save is refused while the first plays on.
  const other = await browser.openPage({ width, height });
  await other.navigate(base);
  check("a second tab is told the game is open elsewhere",
    /open in another tab/.test(await other.waitFor(/another tab|first frame/)));
  await other.close();

  // A merge by touch: two ninjas of one level, the first dragged onto the second with a finger.
  const level = second.ninjas.find((n) => second.ninjas.filter((m) => m.lv === n.lv).length >= 2).lv;
  const [a, b] = second.ninjas.filter((n) => n.lv === level);
  const steps = 8;
  page.lines = page.lines.filter((line) => !/save synced/.test(line));
  await page.touch("touchStart", a.cx * canvasScale, a.cy * canvasScale);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await page.touch("touchMove", (a.cx + (b.cx - a.cx) * t) * canvasScale, (a.cy + (b.cy - a.cy) * t) * canvasScale);
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
  await page.touch("touchEnd");
  await page.waitFor(/^kunai: save synced/);

  // The tab hidden: the game goes to the background and copies its save to the storage again.
  page.lines = [];
  await page.send("Runtime.evaluate", {
    expression: "Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });" +
      "document.dispatchEvent(new Event('visibilitychange'))" });
  check("hiding the tab copies the save to the storage", /save synced/.test(await page.waitFor(/save synced/, 10)));
  await page.navigate(address(["wait 2", "state", "quit"]));
  const third = await stateOf(page);
  check("a merge by touch reaches the save", third.ninjas.length === second.ninjas.length - 1 &&
    third.ninjas.some((n) => n.lv === level + 1), `${army(second)} then ${army(third)}`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// The picture of the page after the first script, as the window's screen pictures are compared.
try {
  execFileSync(pictures, ["compare", reference, path.join(out, "after-merge.png"), path.join(out, "after-merge.diff.png")],
    { stdio: "inherit" });
  check("the page looks like its reference picture", true);
} catch {
  check("the page looks like its reference picture", false, `see ${path.join(out, "after-merge.diff.png")}`);
}
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
