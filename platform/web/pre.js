// Joined to the front of gridlight.js. The player's profile folder lives in the page's lasting
// storage (IndexedDB): it is read in before the program starts and written back after each commit
// the store keeps and whenever the page is hidden. Under Node it is a folder in memory.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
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
        Module.profileSaves = 0;
        removeRunDependency('profile');
    });
});

// One copy at a time; a copy asked for while one runs follows it, so the last commit always lands.
Module.saveProfile = (function () {
    var isSaving = false;
    var isAskedAgain = false;
    function save() {
        if (typeof indexedDB === 'undefined') {
            return;
        }
        if (isSaving) {
            isAskedAgain = true;
            return;
        }
        isSaving = true;
        FS.syncfs(false, function (error) {
            isSaving = false;
            if (error) {
                console.error('gridlight: cannot save the profile: ' + error);
            } else {
                Module.profileSaves = (Module.profileSaves || 0) + 1;
            }
            if (isAskedAgain) {
                isAskedAgain = false;
                save();
            }
        });
    }
    return save;
})();

if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden' && Module.calledRun) {
            Module.saveProfile();
        }
    });
}
