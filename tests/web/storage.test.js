// What the page tells the player when the browser keeps the game from working as it should: no
// lasting storage (IndexedDB missing or blocked), no WebGL 2, or the game open in another tab.
'use strict';

const assert = require('node:assert/strict');
const {test, before, after} = require('node:test');
const h = require('./harness');

const RACE = {headless: true, race: 0, autopilot: true, seed: 1, until: 'finish'};

let server;
before(async () => {
    server = await h.serveSite();
});
after(async () => {
    await server.close();
});

// Opens the page with the browser changed first by `spoil` (run in the page before its scripts).
async function openSpoiled(browser, spoil, flags) {
    const page = await browser.newPage();
    const console = [];
    page.on('console', (message) => console.push(message.text()));
    await page.evaluateOnNewDocument(spoil);
    await page.goto(h.pageUrl(server.url, flags), {waitUntil: 'load'});
    return {page, console};
}

async function shownText(page, id) {
    return page.evaluate((which) => {
        const element = document.getElementById(which);
        return element && getComputedStyle(element).display !== 'none' ? element.textContent : '';
    }, id);
}

const STORAGE_FAULTS = [
    {why: 'IndexedDB missing', spoil: () => {
        Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});
    }},
    {why: 'IndexedDB blocked', spoil: () => {
        IDBFactory.prototype.open = function () {
            throw new DOMException('The user denied permission to access the database.', 'SecurityError');
        };
    }},
];
for (const fault of STORAGE_FAULTS) {
    test(`${fault.why}: the page says, before the race, that progress is not kept`, async () => {
        const browser = await h.launchBrowser();
        try {
            const {page, console} = await openSpoiled(browser, fault.spoil, RACE);
            await page.waitForFunction(() => window.gridlight.status === 'running' ||
                                       window.gridlight.status === 'ended', {timeout: 60000, polling: 50});
            assert.match(await shownText(page, 'notice'), /Progress is not kept/);
            await page.waitForFunction(() => window.gridlight.status === 'ended', {timeout: 240000, polling: 200});
            const state = await page.evaluate(() => window.gridlight);
            assert.equal(state.exitStatus, 0, 'the game itself runs on');
            assert.equal(state.notices.length, 1, 'said once');
            assert.ok(console.some((line) => /are lost when the page is closed/.test(line)), console.join('\n'));
            assert.ok(!console.some((line) => /trying again/.test(line)), 'no promise of another try');
            assert.equal(await page.evaluate(() => Module.profileState.saves), 0, 'nothing written back');
        } finally {
            await browser.close();
        }
    });
}

test('without WebGL 2 the page names it and does not start the game', async () => {
    const browser = await h.launchBrowser();
    try {
        const {page} = await openSpoiled(browser, () => {
            const original = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
                return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
            };
        }, {race: 0});
        await page.waitForFunction(() => window.gridlight.status === 'refused', {timeout: 60000, polling: 100});
        assert.match(await shownText(page, 'status'), /WebGL 2/);
        assert.equal(await page.evaluate(() => window.gridlight.exitStatus), null, 'the game never ran');
    } finally {
        await browser.close();
    }
});

test('a second tab on the same profile is refused with a message on its page', async () => {
    const browser = await h.launchBrowser();
    try {
        const first = await browser.newPage();
        await first.goto(h.pageUrl(server.url, {headless: true, 'max-seconds': 100000}), {waitUntil: 'load'});
        await first.waitForFunction(() => window.gridlight.status === 'running', {timeout: 60000, polling: 100});
        const second = await browser.newPage();
        await second.goto(h.pageUrl(server.url, RACE), {waitUntil: 'load'});
        await second.waitForFunction(() => window.gridlight.status === 'refused', {timeout: 60000, polling: 100});
        assert.match(await shownText(second, 'status'), /open in another tab/);
        assert.equal(await second.evaluate(() => window.gridlight.exitStatus), null, 'the second copy never ran');
        assert.equal(await first.evaluate(() => window.gridlight.status), 'running', 'the first plays on');
    } finally {
        await browser.close();
    }
});
