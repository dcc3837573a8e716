// Joined to the front of gridlight.js. The player's profile folder lives in the page's lasting
// storage (IndexedDB): it is read in before the program starts and written back after each commit
// the store keeps and whenever the page is hidden. Under Node it is a folder in memory.
Module.profileState = {isSaving: false, isAskedAgain: false, saves: 0};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    // WebGL 2 is OpenGL ES 3: the window asks for that first, so the shaders take their ES form.
    ENV.GRIDLIGHT_GLES = '1';
    var folder = '/profile';
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined') {
        return;
    }
    FS.mount(IDBFS, {}, folder);
    addRunDependency('profile');
    FS.syncfs(true, function (error) {
        if (error) {
            console.error('gridlight: cannot read the saved profile: ' + error);
        }
        removeRunDependency('profile');
    });
});

// One copy at a time; a copy asked for while one runs follows it, so the last commit always lands.
Module.saveProfile = function () {
    var state = Module.profileState;
    if (typeof indexedDB === 'undefined') {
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
            console.error('gridlight: cannot save the profile (' + (error.errno || error) + '); trying again');
            state.failures = (state.failures || 0) + 1;
            state.isAskedAgain = state.failures < 5;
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

// The sound's Web Audio context, once SDL has opened it.
Module.audioContext = function () {
    return Module.SDL2 && Module.SDL2.audioContext;
};

if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
        var context = Module.audioContext();
        if (document.visibilityState === 'hidden') {
            if (Module.calledRun) {
                Module.saveProfile();
            }
            // The game goes quiet on its own; a suspended context also stops asking for sound, so a
            // phone's audio hardware can sleep while the page is in the background.
            if (context && context.state === 'running') {
                Module.isAudioSuspendedWhileHidden = true;
                context.suspend();
            }
        } else if (context && Module.isAudioSuspendedWhileHidden) {
            Module.isAudioSuspendedWhileHidden = false;
            context.resume();
        }
    });
}
