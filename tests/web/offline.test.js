// The page as an installed app: served compressed by its own server, installable (manifest, icons,
// a service worker in control), and playable with no network once it has been visited.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {test} = require('node:test');
const h = require('./harness');

const RACE = {headless: true, race: 0, autopilot: true, seed: 1, until: 'finish'};

// One GET of the served file: {status, headers, body (as sent)}.
function get(url, headers) {
    return new Promise((resolve, reject) => {
        http.get(url, {headers}, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                              body: Buffer.concat(chunks)}));
        }).on('error', reject);
    });
}

// Waits until the service worker has the page under its control, its files kept.
async function waitForServiceWorker(page) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 60000, polling: 100});
    return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('gridlight-')));
}

test('serve.py sends each file as its Brotli or gzip copy with its own type, and as it is to others', async () => {
    const server = await h.serveSite();
    try {
        const cases = [
            {file: 'index.html', type: /^text\/html/},
            {file: 'gridlight.js', type: /^text\/javascript/},
            {file: 'gridlight.wasm', type: /^application\/wasm$/},
            {file: 'gridlight.data', type: /^application\/octet-stream$/},
            {file: 'gridlight.webmanifest', type: /^application\/manifest\+json$/},
            {file: 'sw.js', type: /^text\/javascript/},
        ];
        for (const {file, type} of cases) {
            const raw = fs.readFileSync(path.join(h.site, file));
            const brotli = await get(server.url + file, {'Accept-Encoding': 'gzip, deflate, br'});
            assert.equal(brotli.status, 200, file);
            assert.match(brotli.headers['content-type'], type, file);
            assert.equal(brotli.headers['content-encoding'], 'br', file);
            assert.ok(zlib.brotliDecompressSync(brotli.body).equals(raw), `${file}: the copy is the file`);
            assert.ok(brotli.body.length < raw.length, `${file}: the copy is smaller`);

            const gzip = await get(server.url + file, {'Accept-Encoding': 'gzip'});
            assert.equal(gzip.headers['content-encoding'], 'gzip', file);
            assert.ok(zlib.gunzipSync(gzip.body).equals(raw), `${file}: the gzip copy is the file`);

            const plain = await get(server.url + file, {'Accept-Encoding': 'br;q=0'});
            assert.equal(plain.headers['content-encoding'], undefined, file);
            assert.match(plain.headers['content-type'], type, file);
            assert.ok(plain.body.equals(raw), `${file}: sent as it is`);
        }
        const front = await get(server.url, {'Accept-Encoding': 'br'});
        assert.equal(front.headers['content-encoding'], 'br', 'the folder\'s address sends index.html');
        assert.ok(zlib.brotliDecompressSync(front.body).equals(fs.readFileSync(path.join(h.site, 'index.html'))));
        const since = await get(server.url + 'gridlight.wasm',
                                {'Accept-Encoding': 'br', 'If-Modified-Since': new Date(Date.now() + 60000).toUTCString()});
        assert.equal(since.status, 304, 'a kept copy is not sent again');
        assert.equal((await get(server.url + 'no-such-file.js', {'Accept-Encoding': 'br'})).status, 404);
    } finally {
        await server.close();
    }
});

test('the page installs as an app: full screen, landscape, its icons, and its service worker in control', async () => {
    const server = await h.serveSite();
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        await h.runToEnd(page, h.pageUrl(server.url, {headless: true, 'max-seconds': 0.1}));
        const kept = await waitForServiceWorker(page);
        assert.equal(kept.length, 1, `one version kept, got ${kept}`);

        const cdp = await page.createCDPSession();
        const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], 'Chromium would offer to install the page');
        const {data} = await cdp.send('Page.getAppManifest');
        const manifest = JSON.parse(data);
        assert.equal(manifest.display, 'fullscreen');
        assert.equal(manifest.orientation, 'landscape');
        assert.ok(manifest.name && manifest.short_name && manifest.start_url);
        for (const size of ['192x192', '512x512']) {
            const icon = manifest.icons.find((entry) => entry.sizes === size);
            assert.ok(icon, `an icon of ${size}`);
            const png = (await get(new URL(icon.src, server.url).href, {})).body;
            assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, size, `${icon.src} is a PNG of its size`);
        }
    } finally {
        await browser.close();
        await server.close();
    }
});

test('after one visit, with the network cut, a reload plays a race to its end panel and draws every text', async () => {
    const server = await h.serveSite();
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const online = await h.runToEnd(page, h.pageUrl(server.url, RACE));
        assert.equal(online.exitStatus, 0, online.log.join('\n'));
        await waitForServiceWorker(page);

        await server.close();
        await page.setOfflineMode(true);
        const offline = await h.runToEnd(page, h.pageUrl(server.url, RACE));
        assert.equal(offline.exitStatus, 0, offline.log.join('\n'));
        assert.equal(offline.report.result, 'won', 'the race ran to its end panel');
        assert.deepEqual(offline.report.cars, online.report.cars, 'the same race as online');

        // Drawn, in both languages: every text the menus and the race show has its glyphs in the font.
        for (const lang of ['zh', 'en']) {
            const drawn = await h.runToEnd(page, h.pageUrl(server.url, {lang, race: 0, seed: 1, 'max-seconds': 3}));
            assert.equal(drawn.exitStatus, 0, drawn.log.join('\n'));
            assert.ok(drawn.report.drawing.framesDrawn > 0, lang);
            assert.deepEqual(drawn.report.drawing.missingGlyphs, [], `${lang}: no text draws a blank`);
            if (lang === 'zh') {
                assert.ok(drawn.report.drawing.chineseTexts.length > 0, 'the check saw Chinese texts');
            }
        }
    } finally {
        await browser.close();
        await server.close();
    }
});

// A copy of the site as a later build would make it: another version in sw.js, another index.html
// (its compressed copies dropped, so serve.py sends the new file as it is).
function copySite(folder) {
    fs.cpSync(h.site, folder, {recursive: true});
}
function makeNewVersion(folder) {
    const index = path.join(folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', '<head>\n<meta name="build" content="new">'));
    const worker = path.join(folder, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '([^']*)'/, "const VERSION = 'new$1'"));
    for (const file of ['index.html', 'sw.js']) {
        for (const suffix of ['.gz', '.br']) {
            fs.rmSync(path.join(folder, file + suffix), {force: true});
        }
    }
}

test('a new version is kept whole beside the old one and takes over at the next start, never half', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'gridlight-site-'));
    copySite(folder);
    let server = await h.serveSite(folder);
    const address = server.url;
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const flags = {headless: true, 'max-seconds': 0.1};
        await h.runToEnd(page, h.pageUrl(server.url, flags));
        const [oldCache] = await waitForServiceWorker(page);
        const isNew = () => page.evaluate(() => document.querySelector('meta[name="build"]') !== null);

        makeNewVersion(folder);
        await h.runToEnd(page, h.pageUrl(server.url, flags));
        assert.equal(await isNew(), false, 'the old version plays while the new one is fetched');
        await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
                                   {timeout: 60000, polling: 200});

        const again = await h.runToEnd(page, h.pageUrl(server.url, flags));
        assert.equal(again.exitStatus, 0, again.log.join('\n'));
        assert.equal(await isNew(), true, 'the next start is on the new version');
        const kept = await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('gridlight-')));
        assert.equal(kept.length, 1, `only the new version is kept, got ${kept}`);
        assert.notEqual(kept[0], oldCache);

        await server.close();
        server = null;
        await page.setOfflineMode(true);
        const offline = await h.runToEnd(page, h.pageUrl(address, flags));
        assert.equal(offline.exitStatus, 0, offline.log.join('\n'));
        assert.equal(await isNew(), true, 'offline, the new version plays');
    } finally {
        await browser.close();
        if (server) {
            await server.close();
        }
        fs.rmSync(folder, {recursive: true, force: true});
    }
});
