// Figures of the browser build in headless Chromium (SwiftShader), for one site or side by side for
// several (another build's site/ folder, served by its own serve.py): the bytes the page downloads as
// served, the time to the first drawn frame (median of RUNS first visits, each in a fresh browser, with
// the page's main-thread busy time by then, which a busy machine sways less), and
// the frame times of a drawn race of level 0 driven by the bot. Prints one JSON object per site.
//   node figures.js [GAME_SECONDS] [RUNS] [SITE...]   (default 30, 5, the tree's site)
'use strict';

const h = require('./harness');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One first visit: the bytes that arrived (as sent, compressed or not) and the first frame's time.
async function firstVisit(folder) {
    const server = await h.serveSite(folder);
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Performance.enable');
        await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
        let bytes = 0;
        cdp.on('Network.loadingFinished', (event) => {
            bytes += event.encodedDataLength;
        });
        await page.goto(h.pageUrl(server.url, {race: 0, seed: 1, 'max-seconds': 60}), {waitUntil: 'load'});
        await page.waitForFunction(() => window.Module && window.Module.framesShown >= 1 &&
                                         window.gridlight.status === 'running',
                                   {timeout: 120000, polling: 20});
        // The page's main thread's busy time so far: steadier than the wall's on a busy machine.
        const {metrics} = await cdp.send('Performance.getMetrics');
        const busyMs = 1000 * metrics.find((metric) => metric.name === 'TaskDuration').value;
        await new Promise((resolve) => setTimeout(resolve, 500)); // the last responses' ends
        return {bytes, busyMs, firstFrameMs: await page.evaluate(() => window.Module.firstFrameMs)};
    } finally {
        await browser.close();
        await server.close();
    }
}

async function drawnRace(folder, seconds) {
    const server = await h.serveSite(folder);
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const flags = {race: 0, autopilot: true, seed: 1, 'max-seconds': seconds};
        const state = await h.runToEnd(page, h.pageUrl(server.url, flags), (seconds * 4 + 120) * 1000);
        return state.report;
    } finally {
        await browser.close();
        await server.close();
    }
}

async function main() {
    const seconds = Number(process.argv[2] || 30);
    const runs = Number(process.argv[3] || 5);
    const folders = process.argv.length > 4 ? process.argv.slice(4) : [h.site];
    const visits = new Map(folders.map((folder) => [folder, []]));
    // The sites take turns, so a busy moment of the machine falls on both alike.
    for (let run = 0; run < runs; ++run) {
        for (const folder of folders) {
            visits.get(folder).push(await firstVisit(folder));
        }
    }
    for (const folder of folders) {
        const report = await drawnRace(folder, seconds);
        const firstFrames = visits.get(folder).map((visit) => Math.round(visit.firstFrameMs));
        console.log(JSON.stringify({
            site: folder,
            downloadBytes: median(visits.get(folder).map((visit) => visit.bytes)),
            firstFrameMsMedian: median(firstFrames),
            firstFrameMs: firstFrames,
            mainThreadMsToFirstFrameMedian: Math.round(median(visits.get(folder).map((visit) => visit.busyMs))),
            framesPerWallSecond: Number((report.frames / report.wallSeconds).toFixed(1)),
            // The frame's own work on the page's thread; SwiftShader draws it afterwards in the GPU
            // process, so the time per frame shown is the wall time over the frames.
            msPerFrameShown: Number((report.wallSeconds * 1000 / report.frames).toFixed(1)),
            frameMsMedian: Number(report.drawing.frameMsMedian.toFixed(2)),
            frameMsP99: Number(report.drawing.frameMsP99.toFixed(2)),
        }));
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
