// Joined to gridlight.js at link time. SDL's Web Audio code calls these helpers of the runtime from
// its inline JavaScript, which the linker does not see: this entry, always included, pulls them in.
mergeInto(LibraryManager.library, {
    gridlight_sdl_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
    gridlight_sdl_audio_helpers: function () {},
});
