// What the browser tests share: the built page served on this machine's loopback address, headless
// Chromium (Debian's, or CHROMIUM) driven by puppeteer-core, and the native program to compare with.
'use strict';

const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.env.GRIDLIGHT_SITE || path.join(root, 'build-web', 'site'));
const nativeProgram = path.resolve(process.env.GRIDLIGHT_NATIVE || path.join(root, 'build', 'gridlight'));

// Serves the site folder (or another build's) with its own serve.py, as a player would, on 127.0.0.1
// at a free port; resolves to {url, close}. close() stops the server, which cuts the page's network.
function serveSite(folder = site) {
    const server = childProcess.spawn('python3', [path.join(folder, 'serve.py'), '0'],
                                      {stdio: ['ignore', 'pipe', 'ignore']});
    const stopped = new Promise((done) => server.once('exit', done));
    return new Promise((resolve, reject) => {
        let said = '';
        server.stdout.on('data', (chunk) => {
            said += chunk;
            const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(said);
            if (address) {
                server.stdout.removeAllListeners('data');
                server.stdout.resume();
                resolve({
                    url: address[0],
                    close: () => {
                        if (server.exitCode === null && server.signalCode === null) {
                            server.kill();
                        }
                        return stopped;
                    },
                });
            }
        });
        server.once('exit', (code) => reject(new Error(`serve.py ended before serving (status ${code})`)));
    });
}

function findChromium() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(folder, 'chromium');
        if (fs.existsSync(candidate)) {
            return candidate;
        }
    }
    throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// Headless Chromium drawing WebGL 2 in software (SwiftShader), with a profile folder of its own that
// outlives the browser when the caller passes one, so a relaunch finds the page's storage again.
async function launchBrowser(userDataDir) {
    const args = [
        '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
        '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
        '--disable-quic', '--autoplay-policy=no-user-gesture-required', '--window-size=1280,720',
    ];
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox'); // Chromium will not start as root with its sandbox
    }
    return puppeteer.launch({
        executablePath: findChromium(), headless: true, args,
        userDataDir: userDataDir || fs.mkdtempSync(path.join(os.tmpdir(), 'gridlight-chromium-')),
        defaultViewport: {width: 1280, height: 720}, protocolTimeout: 300000,
    });
}

// The page's address for a command line given as {flag: value} (true for a flag without value).
function pageUrl(base, flags) {
    const query = new URLSearchParams();
    for (const [flag, value] of Object.entries(flags)) {
        query.append(flag, value === true ? '' : String(value));
    }
    return `${base}?${query.toString().replace(/=(&|$)/g, '$1')}`;
}

// Opens the page and waits until the program has ended; resolves to window.gridlight.
async function runToEnd(page, url, timeoutMs = 240000) {
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.gridlight && window.gridlight.status === 'ended',
                               {timeout: timeoutMs, polling: 200});
    return page.evaluate(() => window.gridlight);
}

// Waits until the page has no copy of the profile running and has made at least `count`.
async function waitForProfileSaves(page, count) {
    await page.waitForFunction((n) => {
        const state = window.Module && window.Module.profileState;
        return state && !state.isSaving && state.saves >= n;
    }, {timeout: 30000, polling: 100}, count);
}

// The game's log lines so far; the page's run must write its log to LOG_PATH.
const LOG_PATH = '/run/log.txt';
async function readLog(page) {
    const text = await page.evaluate((path) => {
        try {
            return FS.readFile(path, {encoding: 'utf8'});
        } catch (e) {
            return '';
        }
    }, LOG_PATH);
    return text.split('\n').filter((line) => line !== '');
}

// Waits until the log holds the line (without its "[info] " mark); false when it does not in time.
async function waitForLog(page, line, timeoutMs) {
    const until = Date.now() + timeoutMs;
    for (;;) {
        if ((await readLog(page)).includes(`[info] ${line}`)) {
            return true;
        }
        if (Date.now() > until) {
            return false;
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// Waits until the game's clock of a drawn run has reached the seconds given.
async function waitForGameSeconds(page, seconds) {
    await page.waitForFunction((s) => window.Module && window.Module.gameSeconds >= s,
                               {timeout: 120000, polling: 20}, seconds);
}

// From here on, counts the sound buffers the game fills for the page's Web Audio output, and those with
// anything to hear in them. SDL's audio fills each buffer in its script processor's handler: the count
// runs after it, on what goes to the speakers.
async function listenToSound(page) {
    await page.waitForFunction(() => {
        const audio = window.Module && window.Module.SDL2 && window.Module.SDL2.audio;
        return audio && audio.scriptProcessorNode && audio.scriptProcessorNode.onaudioprocess;
    }, {timeout: 30000, polling: 100});
    await page.evaluate(() => {
        const node = window.Module.SDL2.audio.scriptProcessorNode;
        const fill = node.onaudioprocess;
        window.soundHeard = {buffers: 0, loud: 0};
        node.onaudioprocess = (event) => {
            fill(event);
            let peak = 0;
            for (let c = 0; c < event.outputBuffer.numberOfChannels; ++c) {
                for (const sample of event.outputBuffer.getChannelData(c)) {
                    peak = Math.max(peak, Math.abs(sample));
                }
            }
            window.soundHeard.buffers += 1;
            window.soundHeard.loud += peak > 1e-4 ? 1 : 0;
        };
    });
}

// The buffers counted since the last call: {buffers, loud}.
async function takeSound(page) {
    return page.evaluate(() => {
        const heard = window.soundHeard;
        window.soundHeard = {buffers: 0, loud: 0};
        return heard;
    });
}

// The native program's report for the same command line.
function nativeReport(flags) {
    const args = ['--store', ':memory:', '--report', '-'];
    for (const [flag, value] of Object.entries(flags)) {
        args.push(`--${flag}`);
        if (value !== true) {
            args.push(String(value));
        }
    }
    const output = childProcess.execFileSync(nativeProgram, args, {encoding: 'utf8', maxBuffer: 1 << 26});
    return JSON.parse(output);
}

// Decodes the 8-bit RGB or RGBA, non-interlaced PNG that Chromium's screenshots are into
// {width, height, pixel(x, y) -> [r, g, b]}.
function decodePng(buffer) {
    let offset = 8;
    let width = 0, height = 0, channels = 0;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString('latin1', offset + 4, offset + 8);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) {
                throw new Error('only 8-bit RGB or RGBA PNG without interlacing is read here');
            }
            channels = body[9] === 6 ? 4 : 3;
        } else if (type === 'IDAT') {
            data.push(body);
        }
        offset += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? pixels[y * stride + i - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
            const p = a + b - c;
            const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
                : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
            const predictor = [0, a, b, (a + b) >> 1, paeth][filter];
            pixels[y * stride + i] = (line[i] + predictor) & 0xff;
        }
    }
    const pixel = (x, y) => Array.from(pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3));
    return {width, height, pixel};
}

module.exports = {decodePng, site, nativeProgram, serveSite, launchBrowser, pageUrl, runToEnd, waitForProfileSaves,
                  nativeReport, LOG_PATH, readLog, waitForLog, waitForGameSeconds, listenToSound, takeSound};
