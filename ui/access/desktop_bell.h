#pragma once
// The system beep. Qt's own beep is an X bell at best and silent on Wayland, so the
// desktop's "bell" sound is played through libcanberra where it can be loaded and
// something can play it.

namespace marvolt {

// Plays the bell; falls back to QApplication::beep(). libcanberra is loaded on the
// first call, not at start-up, so it costs the start of the program nothing.
void RingDesktopBell();

// Whether a sound server (PulseAudio or PipeWire) or an ALSA playback device is
// there to play the bell. Without one, libcanberra only writes ALSA's complaints
// to stderr, so the bell stays with Qt's beep.
bool SoundOutputReachable();

} // namespace marvolt
