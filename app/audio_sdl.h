#pragma once
// The audio device: the mixer on SDL's audio callback in a window; headless runs, and runs
// whose device cannot be opened, mix one frame's worth of samples into silence per frame so
// sounds still start, fade and end on the game's clock.
namespace app {

// Opens the device unless headless; a missing device leaves silence and a note on stderr.
void audio_open(bool headless);
// Once per frame, after the frame ran: advances the silent sink when there is no device.
void audio_frame(double room_speed);
void audio_close();
// Output frames the silent sink mixes per game frame at this room speed.
int audio_frames_per_tick(double room_speed);

}  // namespace app
