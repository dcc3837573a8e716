// The page around the game. Its address gives the program's command line: each query parameter is a
// flag, with its value when it has one (index.html?headless&race=0&autopilot&seed=1&until=finish). A
// `script` parameter holds the text of a script of timed input steps. The run's state, report and log
// are kept in window.gridlight for whoever watches the page (its tests read them). What keeps the
// game from running as it should (no WebGL 2, no lasting storage, another tab on the profile) is said
// on the page itself, not only on the console. While the program and its data arrive, a bar shows how
// much of them is here; once the game runs, the service worker (sw.js) is registered, which keeps the
// site for play offline.
(function () {
    'use strict';
    // Filled in by the build (finish-site.sh): what the loading bar counts, in bytes as unpacked.
    var WASM_BYTES = @WASM_BYTES@;
    var DATA_BYTES = @DATA_BYTES@;
    var query = new URLSearchParams(window.location.search);
    var state = {status: 'loading', exitStatus: null, report: null, log: [], output: [], notices: []};
    window.gridlight = state;

    var args = [];
    var scriptText = null;
    query.forEach(function (value, key) {
        if (key === 'script') {
            scriptText = value;
            args.push('--script', '/run/script.txt');
        } else {
            args.push('--' + key);
            if (value !== '') {
                args.push(value);
            }
        }
    });
    if (!query.has('report')) {
        args.push('--report', '/run/report.json');
    }

    function readText(path) {
        try {
            return FS.readFile(path, {encoding: 'utf8'});
        } catch (e) {
            return null;
        }
    }

    var status = document.getElementById('status');
    var notice = document.getElementById('notice');
    var canvas = document.getElementById('canvas');
    var loading = document.getElementById('loading');
    var loadingBar = document.getElementById('loading-bar');
    var arrived = {wasm: 0, data: 0};
    function showArrived() {
        var share = Math.min(1, (Math.min(arrived.wasm, WASM_BYTES) + Math.min(arrived.data, DATA_BYTES)) /
                                    Math.max(1, WASM_BYTES + DATA_BYTES));
        loadingBar.style.width = (share * 100).toFixed(1) + '%';
        loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
        state.loadedShare = share;
    }

    // The program is compiled while it streams in, its bytes counted on the way.
    function instantiateWasm(imports, receive) {
        fetch('gridlight.wasm', {credentials: 'same-origin'}).then(function (response) {
            if (!response.ok) {
                throw new Error('gridlight.wasm: HTTP ' + response.status);
            }
            var counted = response.body.pipeThrough(new TransformStream({
                transform: function (chunk, out) {
                    arrived.wasm += chunk.byteLength;
                    showArrived();
                    out.enqueue(chunk);
                },
            }));
            var streamed = new Response(counted, {headers: {'Content-Type': 'application/wasm'}});
            return WebAssembly.instantiateStreaming(streamed, imports);
        }).then(function (result) {
            receive(result.instance, result.module);
        }, function (error) {
            state.log.push('gridlight: cannot load the program: ' + error);
            status.textContent = 'The game cannot load (' + error.message + '). Reload the page to try again.';
        });
        return {};
    }

    // A version of the site that an earlier visit fetched waits in the service worker: it takes over
    // and the page starts again on it, before the game has loaded anything of the old one.
    function onCurrentVersion(start) {
        if (!('serviceWorker' in navigator) || !window.isSecureContext) {
            start();
            return;
        }
        navigator.serviceWorker.getRegistration().then(function (registration) {
            if (registration && registration.waiting && navigator.serviceWorker.controller) {
                navigator.serviceWorker.addEventListener('controllerchange', function () {
                    window.location.reload();
                });
                registration.waiting.postMessage('take-over');
                return;
            }
            start();
        }, start);
    }

    // A while after the start, so that the worker's copying of the site does not slow the start down.
    var KEEP_AFTER_MS = 2000;
    function keepForOffline() {
        if ('serviceWorker' in navigator && window.isSecureContext) {
            setTimeout(function () {
                navigator.serviceWorker.register('sw.js').catch(function (error) {
                    state.log.push('gridlight: no play offline: ' + error);
                });
            }, KEEP_AFTER_MS);
        }
    }

    // A run that cannot go on: its reason in the middle of the page, and no game behind it.
    function refuse(text) {
        loading.style.display = 'none';
        state.status = 'refused';
        state.refusal = text;
        status.textContent = text;
        status.style.display = 'block';
        console.error('gridlight: ' + text);
    }

    // A drawn run needs WebGL 2; asked of a canvas of its own, so the game's canvas keeps its choice
    // of context. A headless run draws nothing.
    function hasWebGl2() {
        try {
            return !!document.createElement('canvas').getContext('webgl2');
        } catch (e) {
            return false;
        }
    }
    var isDrawn = !query.has('headless') && !query.has('dump-store') && !query.has('help') &&
                  !query.has('version');
    var isRunnable = !isDrawn || hasWebGl2();

    window.Module = {
        arguments: args,
        canvas: canvas,
        noInitialRun: !isRunnable,
        showNotice: function (text) {
            state.notices.push(text);
            notice.textContent = text;
            notice.style.display = 'block';
        },
        showRefusal: refuse,
        instantiateWasm: instantiateWasm,
        // The packed data's loader says how much has arrived: "Downloading data... (loaded/total)".
        setStatus: function (text) {
            var counts = /\((\d+)\/(\d+)\)/.exec(text || '');
            if (counts && Number(counts[2]) > 0) {
                arrived.data = DATA_BYTES * Math.min(1, Number(counts[1]) / Number(counts[2]));
                showArrived();
            }
        },
        preRun: [function () {
            FS.mkdir('/run');
            if (scriptText !== null) {
                FS.writeFile('/run/script.txt', scriptText);
            }
        }],
        onRuntimeInitialized: function () {
            loading.style.display = 'none';
            if (!isRunnable) {
                refuse('This browser cannot show the game: it offers the page no WebGL 2 (switched off in ' +
                       'its settings, or not supported by this graphics driver). A browser with WebGL 2 ' +
                       'turned on plays it.');
                return;
            }
            if (window.Module.profileState && window.Module.profileState.isRefused) {
                return;
            }
            state.status = 'running';
            status.style.display = 'none';
            keepForOffline();
        },
        print: function (text) {
            state.output.push(text);
            console.log(text);
        },
        printErr: function (text) {
            state.log.push(text);
            console.error(text);
        },
        onExit: function (code) {
            state.exitStatus = code;
            var report = readText('/run/report.json');
            state.report = report ? JSON.parse(report) : null;
            state.status = 'ended';
            status.textContent = 'The game has ended (status ' + code + ').';
            status.style.display = 'block';
        },
    };

    onCurrentVersion(function () {
        var program = document.createElement('script');
        program.src = 'gridlight.js';
        program.async = true;
        document.body.appendChild(program);
    });
})();
