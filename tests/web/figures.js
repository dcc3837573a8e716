// Figures of the browser build in headless Chromium (SwiftShader): time to the first drawn frame and
// the frame times of a drawn race of level 0 driven by the bot. Prints one JSON object.
//   node figures.js [GAME_SECONDS]
'use strict';

const h = require('./harness');

async function main() {
    const seconds = Number(process.argv[2] || 30);
    const server = await h.serveSite();
    const browser = await h.launchBrowser();
    try {
        const page = await browser.newPage();
        const flags = {race: 0, autopilot: true, seed: 1, 'max-seconds': seconds};
        const state = await h.runToEnd(page, h.pageUrl(server.url, flags), (seconds * 4 + 120) * 1000);
        const timing = await page.evaluate(() => ({
            firstFrameMs: window.Module.firstFrameMs,
            framesShown: window.Module.framesShown,
        }));
        const drawing = state.report.drawing;
        console.log(JSON.stringify({
            firstFrameMs: Math.round(timing.firstFrameMs),
            framesShown: timing.framesShown,
            wallSeconds: state.report.wallSeconds,
            gameSeconds: state.report.gameSeconds,
            framesPerWallSecond: Number((state.report.frames / state.report.wallSeconds).toFixed(1)),
            // The frame's own work on the page's thread; SwiftShader draws it afterwards in the GPU
            // process, so the time per frame shown is the wall time over the frames.
            msPerFrameShown: Number((state.report.wallSeconds * 1000 / state.report.frames).toFixed(1)),
            frameMsMedian: Number(drawing.frameMsMedian.toFixed(2)),
            frameMsP99: Number(drawing.frameMsP99.toFixed(2)),
        }));
    } finally {
        await browser.close();
        await server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
