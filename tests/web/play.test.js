// The page played as on a phone: fingers on the HUD drive the car, and a page sent to the background
// pauses the race and goes quiet.
'use strict';

const assert = require('node:assert/strict');
const {test, before, after} = require('node:test');
const h = require('./harness');

// The centres of the HUD's controls and the pause panel's Resume on a 1280x720 page (the UI's own
// reference size).
const HUD = {throttle: {x: 1170, y: 590}, right: {x: 310, y: 600}, resume: {x: 640, y: 285}};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let server;
before(async () => {
    server = await h.serveSite();
});
after(async () => {
    await server.close();
});

// A race of level 0 in a 1280x720 touch page, its log kept where the tests read it.
async function openRace(browser, maxSeconds) {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720, hasTouch: true});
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
        const pedal = await page.touchscreen.touchStart(HUD.throttle.x, HUD.throttle.y);
        // The second finger touches and lifts while the car still crawls: the throttle must outlast both.
        await h.waitForGameSeconds(page, 2.5);
        let steering = await page.touchscreen.touchStart(HUD.right.x, HUD.right.y);
        await h.waitForGameSeconds(page, 4.5);
        await steering.end();
        await h.waitForGameSeconds(page, 6);
        steering = await page.touchscreen.touchStart(HUD.right.x, HUD.right.y);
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

test('a hidden page pauses the race and its sound; back in front, the pause panel is still open', async () => {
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

        await page.bringToFront();
        await page.waitForFunction(() => document.visibilityState === 'visible', {timeout: 10000});
        const shown = await page.evaluate(() => window.Module.framesShown);
        await page.waitForFunction((n) => window.Module.framesShown > n + 10, {timeout: 30000}, shown);
        assert.ok(!(await h.readLog(page)).includes('[info] ShowpauseAd'), 'the panel stays open');
        const back = await h.takeSound(page);
        assert.ok(back.loud > 0, `the sound comes back with the page, ${JSON.stringify(back)}`);
        await page.touchscreen.tap(HUD.resume.x, HUD.resume.y);
        assert.ok(await h.waitForLog(page, 'ShowpauseAd', 10000), 'a tap on Resume goes on with the race');
        const log = await h.readLog(page);
        assert.deepEqual(log.filter((line) => line.startsWith('[error]')), []);
    } finally {
        await browser.close();
    }
});
