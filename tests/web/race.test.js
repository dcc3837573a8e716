// The browser build runs the same game as the desktop: a seeded race ends as the native one does,
// under Node and in headless Chromium, and the profile it pays into survives a reload and a new
// browser.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test, before, after} = require('node:test');
const h = require('./harness');

const RACE = {headless: true, race: 0, autopilot: true, seed: 1, until: 'finish'};

// What must agree between builds; frames differ slightly, since the two maths libraries round apart.
function outcome(report) {
    return {result: report.result, place: report.place, laps: report.laps,
            coinsBefore: report.coinsBefore, coinsAfter: report.coinsAfter,
            playerLaps: report.cars.find((car) => car.player).laps};
}

let server;
before(async () => {
    server = await h.serveSite();
});
after(async () => {
    await server.close();
});

test('a seeded race under Node ends with the native place, coins and laps', () => {
    const args = ['--no-experimental-fetch', 'gridlight.js', '--report', '-'];
    for (const [flag, value] of Object.entries(RACE)) {
        args.push(`--${flag}`, ...(value === true ? [] : [String(value)]));
    }
    const output = childProcess.execFileSync('node', args, {cwd: h.site, encoding: 'utf8', maxBuffer: 1 << 26});
    const report = JSON.parse(output);
    assert.deepEqual(outcome(report), outcome(h.nativeReport(RACE)));
    assert.equal(report.result, 'won');
});

test('a scripted race in the browser reaches its end panel with the native place, coins and laps', async () => {
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const state = await h.runToEnd(page, h.pageUrl(server.url, RACE));
        assert.equal(state.exitStatus, 0, state.log.join('\n'));
        assert.deepEqual(outcome(state.report), outcome(h.nativeReport(RACE)));
    } finally {
        await browser.close();
    }
});

test('the profile a race paid into survives a reload and a new browser', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gridlight-profile-'));
    const dump = {headless: true, 'dump-store': true};
    let browser = await h.launchBrowser(profile);
    try {
        const page = await browser.newPage();
        const raced = await h.runToEnd(page, h.pageUrl(server.url, RACE));
        assert.equal(raced.report.coinsAfter, 500);
        await h.waitForProfileSaves(page, 1);

        const reloaded = await h.runToEnd(page, h.pageUrl(server.url, dump));
        assert.equal(JSON.parse(reloaded.output.join('\n')).VZ_Coins, 500, 'read back after a reload');
    } finally {
        await browser.close();
    }
    browser = await h.launchBrowser(profile);
    try {
        const page = await browser.newPage();
        const relaunched = await h.runToEnd(page, h.pageUrl(server.url, dump));
        assert.equal(JSON.parse(relaunched.output.join('\n')).VZ_Coins, 500, 'read back in a new browser');
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
});
