// The page played as on a phone: fingers on the HUD drive the car, and a page sent to the background
// pauses the race and goes quiet.
'use strict';

const assert = require('node:assert/strict');
const {test, before, after} = require('node:test');
const h = require('./harness');

// A phone held sideways: a page of 960x540 CSS pixels at twice the pixel density.
const VIEWPORT = {width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true};

// The centres of the HUD's controls and the pause panel's Resume as the UI lays them out: a corner
// or the centre of the screen, and an offset in the UI's reference pixels (720 to the screen's height).
const HUD = {
    throttle: {anchor: [1, 1], offset: [-110, -130]},
    right: {anchor: [0, 1], offset: [310, -120]},
    resume: {anchor: [0.5, 0.5], offset: [-180, -60]}, // the pause panel's buttons stand two by two
};

// Where a control is on the page, in CSS pixels.
function at(control) {
    const scale = VIEWPORT.height / 720;
    return {
        x: control.anchor[0] * VIEWPORT.width + control.offset[0] * scale,
        y: control.anchor[1] * VIEWPORT.height + control.offset[1] * scale,
    };
}

// A finger down on a control; resolves to its handle, which moves or lifts it.
function touch(page, control) {
    const {x, y} = at(control);
    return page.touchscreen.touchStart(x, y);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let server;
before(async () => {
    server = await h.serveSite();
});
after(async () => {
    await server.close();
});

// A race of level 0 in a touch page, its log kept where the tests read it.
async function openRace(browser, maxSeconds) {
    const page = await browser.newPage();
    await page.setViewport(VIEWPORT);
    await page.goto(h.pageUrl(server.url, {race: 0, seed: 1, 'max-seconds': maxSeconds, log: h.LOG_PATH}),
                    {waitUntil: 'load'});
    assert.ok(await h.waitForLog(page, 'Initializing 12 Start Positions', 120000), 'the race is set up');
    await h.waitForGameSeconds(page, 0.5);
    return page;
}

test('two fingers drive the car: the throttle stays down while the other finger steers', async () => {
    const browser = await h.launchBrowser();
    try {
        const page = await openRace(browser, 10);
        const pedal = await touch(page, HUD.throttle);
        // The second finger touches and lifts while the car still crawls: the throttle must outlast both.
        await h.waitForGameSeconds(page, 2.5);
        let steering = await touch(page, HUD.right);
        await h.waitForGameSeconds(page, 4.5);
        await steering.end();
        await h.waitForGameSeconds(page, 6);
        steering = await touch(page, HUD.right);
        await h.waitForGameSeconds(page, 7.5);
        await steering.end();
        await page.waitForFunction(() => window.gridlight.status === 'ended', {timeout: 60000, polling: 100});
        await pedal.end();
        const state = await page.evaluate(() => window.gridlight);
        assert.equal(state.exitStatus, 0, state.log.join('\n'));
        // A throttle lost to the second finger leaves the car within a few metres of the grid.
        assert.ok(state.report.playerDistance > 10, `the car drove, ${JSON.stringify(state.report)}`);
        assert.ok(state.report.playerTurnDeg >= 45 && state.report.playerTurnDeg <= 180,
                  `the car turned right, ${JSON.stringify(state.report)}`);
    } finally {
        await browser.close();
    }
});

test('a hidden page pauses the race, goes silent and suspends Web Audio; back in front, the pause panel is still open', async () => {
    const browser = await h.launchBrowser();
    try {
        const page = await openRace(browser, 120);
        await h.listenToSound(page);
        await sleep(1000);
        const inFront = await h.takeSound(page);
        assert.ok(inFront.loud > 0, `the race is heard, ${JSON.stringify(inFront)}`);
        assert.ok(!(await h.readLog(page)).includes('[info] 暂停插屏'), 'no pause while the page is shown');

        const other = await browser.newPage();
        await other.bringToFront(); // the game's tab goes to the background
        await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 10000});
        assert.ok(await h.waitForLog(page, 'The game left the front: the race pauses', 10000));
        assert.ok(await h.waitForLog(page, '暂停插屏', 1000), 'the pause panel opens');
        await sleep(300); // a buffer already on its way may still sound
        await h.takeSound(page);
        await sleep(2000);
        const hidden = await h.takeSound(page);
        assert.equal(hidden.loud, 0, `nothing is heard while hidden, ${JSON.stringify(hidden)}`);
        assert.equal(await page.evaluate(() => window.Module.audioContext().state), 'suspended',
                     'Web Audio is suspended while the page is hidden');

        await page.bringToFront();
        await page.waitForFunction(() => document.visibilityState === 'visible', {timeout: 10000});
        await page.waitForFunction(() => window.Module.audioContext().state === 'running', {timeout: 10000});
        const shown = await page.evaluate(() => window.Module.framesShown);
        await page.waitForFunction((n) => window.Module.framesShown > n + 10, {timeout: 30000}, shown);
        assert.ok(!(await h.readLog(page)).includes('[info] ShowpauseAd'), 'the panel stays open');
        const back = await h.takeSound(page);
        assert.ok(back.loud > 0, `the sound comes back with the page, ${JSON.stringify(back)}`);
        await (await touch(page, HUD.resume)).end();
        assert.ok(await h.waitForLog(page, 'ShowpauseAd', 10000), 'a tap on Resume goes on with the race');
        const log = await h.readLog(page);
        assert.deepEqual(log.filter((line) => line.startsWith('[error]')), []);
    } finally {
        await browser.close();
    }
});
