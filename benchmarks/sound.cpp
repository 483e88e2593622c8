// The sound manager's play path: a sound restarted on the source that holds it (three list walks and cached
// asset look-ups), against the bare restart of an audio source; and a pool of 16 busy sources to scan past.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/services/SoundManager.h"
#include "tests/support/HeadlessWorld.h"

using namespace pruxa;

namespace {

void BM_PlaySoundOnItsSource(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  sound->PlaySound(AudioType::CollectHeel);
  for (auto _ : state) {
    sound->PlaySound(AudioType::CollectHeel, 1.2f);
    engine::AudioSystem::ClearRecorded();
  }
}

void BM_BareSourceRestart(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  sound->PlaySound(AudioType::CollectHeel);
  engine::AudioSource* source = sound->FindExistAudioSource(AudioType::CollectHeel);
  for (auto _ : state) {
    source->SetPitch(1.2f);
    source->Play();
    engine::AudioSystem::ClearRecorded();
  }
}

void BM_PlaySoundPastSixteenBusySources(benchmark::State& state) {
  engine::test::HeadlessWorld hw;
  auto* sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  for (int v = 22; v <= 37; ++v) sound->PlaySound(static_cast<AudioType>(v));
  sound->PlaySound(AudioType::Button);
  for (auto _ : state) {
    sound->PlaySound(AudioType::Button);
    engine::AudioSystem::ClearRecorded();
  }
  state.counters["pool"] = static_cast<double>(sound->PoolSize());
}

}  // namespace

BENCHMARK(BM_PlaySoundOnItsSource);
BENCHMARK(BM_BareSourceRestart);
BENCHMARK(BM_PlaySoundPastSixteenBusySources);
