#pragma once
#include "game/services/AudioType.h"

namespace pruxa::Audio {

// The sound manager's calls for any caller; each does nothing while the scene has no sound manager.
void Play(AudioType type);
void Play(AudioType type, float pitch);
void PlayWithVolume(AudioType type, float volume);
void Stop(AudioType type);

}  // namespace pruxa::Audio
