// The page around the game. Its address gives the program's command line: each query parameter is a
// flag, with its value when it has one (index.html?headless&race=0&autopilot&seed=1&until=finish). A
// `script` parameter holds the text of a script of timed input steps. The run's state, report and log
// are kept in window.gridlight for whoever watches the page (its tests read them). What keeps the
// game from running as it should (no WebGL 2, no lasting storage, another tab on the profile) is said
// on the page itself, not only on the console.
(function () {
    'use strict';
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

    // A run that cannot go on: its reason in the middle of the page, and no game behind it.
    function refuse(text) {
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
        preRun: [function () {
            FS.mkdir('/run');
            if (scriptText !== null) {
                FS.writeFile('/run/script.txt', scriptText);
            }
        }],
        onRuntimeInitialized: function () {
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
})();
