// Joined to the front of gridlight.js. The player's profile folder lives in the page's lasting
// storage (IndexedDB): it is read in before the program starts and written back after each commit
// the store keeps and whenever the page is hidden. Under Node it is a folder in memory. One tab at a
// time plays on the profile (a Web Lock held while the page lives): a second tab would write back what
// it read at its start over the first tab's commits, so it does not start.
Module.profileState = {isSaving: false, isAskedAgain: false, saves: 0, failures: 0, isKept: true};

var PROFILE_LOCK = 'gridlight-profile';
var LOCK_WAIT_MS = 3000; // a reloaded page's lock is let go a moment after the new page asks
var MAX_SAVE_TRIES = 5;

// Progress of this visit will not outlive the page: say so on the console and, in a browser, on the
// page itself, before the first race. Once the profile could not be read, nothing is written back
// over the one the storage may still hold.
function profileNotKept(why, isReadFailed) {
    var state = Module.profileState;
    var isFirst = !state.notKeptWhy;
    state.isKept = state.isKept && !isReadFailed;
    state.notKeptWhy = why;
    console.error('gridlight: ' + why + '; coins and unlocked levels won in this visit are lost when ' +
                  'the page is closed');
    if (isFirst && Module.showNotice) {
        Module.showNotice('Progress is not kept: ' + why + '. Coins and unlocked levels won now are lost ' +
                          'when the page is closed (a private window, or a browser that blocks site storage).');
    }
}

function readProfile(folder) {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
        if (typeof document !== 'undefined') {
            profileNotKept('this browser gives the page no lasting storage (IndexedDB)', true);
        }
        return;
    }
    FS.mount(IDBFS, {}, folder);
    addRunDependency('profile');
    FS.syncfs(true, function (error) {
        if (error) {
            // Nothing is written back over a profile that could not be read.
            profileNotKept('the saved profile cannot be read (' + (error.message || error.errno || error) + ')', true);
        }
        removeRunDependency('profile');
    });
}

// Takes the profile's lock, then reads the profile. A tab that cannot have the lock never starts.
function lockAndReadProfile(folder) {
    var locks = typeof navigator !== 'undefined' && navigator.locks;
    var isReadOnly = typeof location !== 'undefined' && /[?&]dump-store(=|&|$)/.test(location.search);
    if (!locks || isReadOnly) {
        readProfile(folder);
        return;
    }
    addRunDependency('profile-lock');
    var options = {};
    if (typeof AbortSignal !== 'undefined' && AbortSignal.timeout) {
        options.signal = AbortSignal.timeout(LOCK_WAIT_MS);
    } else {
        options.ifAvailable = true;
    }
    locks.request(PROFILE_LOCK, options, function (lock) {
        if (!lock) {
            refuseSecondTab();
            return undefined;
        }
        readProfile(folder);
        removeRunDependency('profile-lock');
        return new Promise(function () {}); // held until the page goes
    }).catch(function (error) {
        if (error && error.name === 'AbortError') {
            refuseSecondTab();
        } else {
            console.error('gridlight: cannot take the profile lock (' + error + '); playing without it');
            readProfile(folder);
            removeRunDependency('profile-lock');
        }
    });
}

function refuseSecondTab() {
    Module.profileState.isRefused = true;
    var text = 'The game is already open in another tab or window of this browser; close that one first.';
    console.error('gridlight: ' + text);
    if (Module.showRefusal) {
        Module.showRefusal(text);
    }
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    // WebGL 2 is OpenGL ES 3: the window asks for that first, so the shaders take their ES form.
    ENV.GRIDLIGHT_GLES = '1';
    var folder = '/profile';
    FS.mkdir(folder);
    lockAndReadProfile(folder);
});

// One copy at a time; a copy asked for while one runs follows it, so the last commit always lands.
Module.saveProfile = function () {
    var state = Module.profileState;
    if (typeof indexedDB === 'undefined' || !state.isKept) {
        return;
    }
    if (state.isSaving) {
        state.isAskedAgain = true;
        return;
    }
    state.isSaving = true;
    FS.syncfs(false, function (error) {
        if (error) {
            // A file the store made and removed again while the copy ran; the next copy takes the rest.
            state.failures += 1;
            var why = error.message || error.errno || error;
            if (state.failures < MAX_SAVE_TRIES) {
                console.error('gridlight: cannot save the profile (' + why + '); trying again');
                state.isAskedAgain = true;
            } else {
                state.isAskedAgain = false;
                profileNotKept('the profile cannot be saved (' + why + '; ' + MAX_SAVE_TRIES +
                               ' tries, tried again at the next commit)', false);
                state.failures = 0;
            }
        } else {
            state.failures = 0;
            state.saves += 1;
        }
        state.isSaving = false;
        if (state.isAskedAgain) {
            state.isAskedAgain = false;
            Module.saveProfile();
        }
    });
};

if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden' && Module.calledRun) {
            Module.saveProfile();
        }
    });
}
