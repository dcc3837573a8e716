// The page is the game's window: it draws the race with WebGL 2 (sky above, road below) on a canvas
// that fills the page at the screen's pixel density.
'use strict';

const assert = require('node:assert/strict');
const {test, before, after} = require('node:test');
const h = require('./harness');

let server;
before(async () => {
    server = await h.serveSite();
});
after(async () => {
    await server.close();
});

// Mean colour of a square of the picture.
function meanColour(picture, x0, y0, size) {
    const sum = [0, 0, 0];
    for (let y = y0; y < y0 + size; ++y) {
        for (let x = x0; x < x0 + size; ++x) {
            picture.pixel(x, y).forEach((value, i) => (sum[i] += value));
        }
    }
    return sum.map((value) => value / (size * size));
}

test('the page draws the race: sky above, road below, on a canvas that fills it', async () => {
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 960, height: 540, deviceScaleFactor: 2});
        await page.goto(h.pageUrl(server.url, {race: 0, seed: 1, 'max-seconds': 60}), {waitUntil: 'load'});
        await page.waitForFunction(() => window.Module && window.Module.framesShown >= 30,
                                   {timeout: 120000, polling: 100});
        const canvas = await page.evaluate(() => {
            const element = document.getElementById('canvas');
            return {width: element.width, height: element.height, cssWidth: element.clientWidth};
        });
        assert.deepEqual(canvas, {width: 1920, height: 1080, cssWidth: 960}, 'page size times pixel ratio');

        const picture = h.decodePng(await page.screenshot({type: 'png'}));
        const [width, height] = [picture.width, picture.height];
        // Above the horizon and the HUD's buttons: blue sky.
        const [skyR, skyG, skyB] = meanColour(picture, Math.round(width * 0.3), Math.round(height * 0.2), 16);
        assert.ok(skyB > skyR + 20 && skyB > 120, `sky is blue, got ${[skyR, skyG, skyB]}`);
        // Below the car, between the pedals: grey asphalt.
        const [roadR, roadG, roadB] = meanColour(picture, Math.round(width * 0.5), Math.round(height * 0.9), 16);
        assert.ok(Math.max(roadR, roadG, roadB) - Math.min(roadR, roadG, roadB) < 25 && roadG < 150,
                  `road is grey, got ${[roadR, roadG, roadB]}`);
        const state = await page.evaluate(() => window.gridlight);
        assert.equal(state.status, 'running');
        assert.deepEqual(state.log.filter((line) => /error/i.test(line)), []);
    } finally {
        await browser.close();
    }
});

test('a hidden page gets one frame at once, so the game hears it go and pauses the race, and none until it is shown', async () => {
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const lines = [];
        page.on('console', (message) => lines.push(message.text()));
        await page.goto(h.pageUrl(server.url, {race: 0, seed: 1, 'max-seconds': 120, log: '/dev/stdout'}),
                        {waitUntil: 'load'});
        await page.waitForFunction(() => window.Module && window.Module.framesShown >= 30,
                                   {timeout: 120000, polling: 100});
        const shown = () => page.evaluate(() => [document.visibilityState, window.Module.framesShown]);
        const [, before] = await shown();
        const other = await browser.newPage();
        await other.bringToFront(); // the game's tab goes to the background
        await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 10000});
        const [, atHide] = await shown();
        await new Promise((resolve) => setTimeout(resolve, 1000));
        const [state, later] = await shown();
        assert.equal(state, 'hidden');
        assert.ok(atHide >= before + 1, 'the frame that hears the page go');
        assert.equal(later, atHide, 'no frames while hidden');
        const said = (text) => lines.some((line) => line.includes(text));
        assert.ok(said('The game left the front: the race pauses'), lines.slice(-20).join('\n'));
        assert.ok(said('暂停插屏'), 'the pause panel opens as its button would');
        await page.bringToFront();
        await page.waitForFunction((n) => window.Module.framesShown > n + 10, {timeout: 30000}, later);
    } finally {
        await browser.close();
    }
});
