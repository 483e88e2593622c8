/*
 * Open brings up SDL's audio subsystem, opens the default output and starts it with a mixer
 * running at its rate. After that Publish hands voices to the mixer while SDL's thread pulls
 * samples from it through Callback, so both threads use mixer_.
 */
#include "engine/window/SdlAudioDevice.h"

#include <SDL.h>

namespace engine {

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = device.get();
  // Opened paused: the callback cannot run before the mixer exists.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->device_ == 0) {
    if (error) *error = SDL_GetError();
    // Balances the init above; the destructor returns early when device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  device->mixer_ = std::make_unique<AudioMixer>(have.freq);
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!device_) return;
  // Must come before mixer_ is destroyed, which happens after this body.
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Publish(const std::vector<AudioVoice>& voices, float masterVolume) {
  mixer_->Publish(voices, masterVolume);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int length) {
  // Length is in bytes and a stereo float frame takes 8, so 8192 bytes ask for 1024 frames.
  static_cast<SdlAudioDevice*>(self)->mixer_->Mix(reinterpret_cast<float*>(stream),
                                                 length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
