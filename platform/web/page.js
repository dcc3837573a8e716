// The page around the game. Its address gives the program's command line: each query parameter is a
// flag, with its value when it has one (index.html?headless&race=0&autopilot&seed=1&until=finish). A
// `script` parameter holds the text of a script of timed input steps. The run's state, report and log
// are kept in window.gridlight for whoever watches the page (its tests read them).
(function () {
    'use strict';
    var query = new URLSearchParams(window.location.search);
    var state = {status: 'loading', exitStatus: null, report: null, log: [], output: []};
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
    var canvas = document.getElementById('canvas');
    window.Module = {
        arguments: args,
        canvas: canvas,
        preRun: [function () {
            FS.mkdir('/run');
            if (scriptText !== null) {
                FS.writeFile('/run/script.txt', scriptText);
            }
        }],
        onRuntimeInitialized: function () {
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
