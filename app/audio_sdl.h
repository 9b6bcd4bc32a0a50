#pragma once
// The audio device: the mixer on SDL's audio callback in a window; headless runs, and runs
// whose device cannot be opened, mix one frame's worth of samples into silence per frame so
// sounds still start, fade and end on the game's clock.
namespace app {

// Frames per device callback: 11.6 ms, so a sound started in a frame is heard before the next
// one (the device's own queue comes on top). The mixer needs well under 0.1 ms for it.
constexpr int kAudioDeviceBlock = 512;

// Opens the device unless headless; a missing device leaves silence and a note on stderr.
void audio_open(bool headless);
// Once per frame, after the frame ran: advances the silent sink when there is no device.
void audio_frame(double room_speed);
void audio_close();
// Frames per callback the open device settled on; 0 without a device.
int audio_device_block();
// Output frames the silent sink mixes per game frame at this room speed.
int audio_frames_per_tick(double room_speed);

}  // namespace app
