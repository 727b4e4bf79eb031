// The browser version's figures in headless Chromium: the download size, the first frame after the
// page began, and the frame rate with the time a frame takes, on a fresh profile.
// Usage: node --experimental-websocket bench/web/page_figures.mjs [WIDTHxHEIGHT] [SECONDS] [SCREENSHOT]
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium } from "../../tests/web/cdp.mjs";

const site = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../build-web");
const [size = "1080x2340", seconds = "20", screenshot] = process.argv.slice(2);
const [width, height] = size.split("x").map(Number);

const wasm = fs.statSync(path.join(site, "index.wasm")).size;
const data = fs.statSync(path.join(site, "index.data")).size;
const mib = (bytes) => (bytes / 1048576).toFixed(2);
console.log(`index.wasm ${mib(wasm)} MiB + index.data ${mib(data)} MiB = ${mib(wasm + data)} MiB`);

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = http.createServer((request, response) => {
  const file = path.join(site, path.basename(request.url.split(/[?#]/)[0]));
  fs.readFile(file, (error, body) => {
    if (error) response.writeHead(404).end();
    else response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" }).end(body);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kunai-web-figures-"));
const browser = await launchChromium(profile, { width, height });
try {
  const page = await browser.openPage({ width, height });
  await page.navigate(`http://127.0.0.1:${server.address().port}/index.html#stats=1`);
  console.log(await page.waitFor(/first frame/));
  await new Promise((resolve) => setTimeout(resolve, Number(seconds) * 1000));
  for (const line of page.lines.filter((line) => / fps, /.test(line))) console.log(line);
  if (screenshot) fs.writeFileSync(screenshot, await page.screenshot());
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
