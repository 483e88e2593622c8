// The analytics client's files and answers: the saved request queue, a failed post handed back by the
// native library, the cached open answer and the cached remote configuration, through a launch, a focus
// loss and return, and the posting of everything queued.
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "game/core/QuilmCore.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

namespace {
void Put(const char* file, std::string_view text) {
  if (text.empty()) engine::Files::Delete(file);
  else engine::Files::WriteText(file, text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  fuzz::Pieces pieces(data, size);
  const std::string_view queue = pieces.Next(), failed = pieces.Next(), answer = pieces.Next(),
                         config = pieces.Next();
  fuzz::ResetStatics();
  engine::Clock::SetCurrent(std::make_shared<engine::ManualClock>());
  Put(QuilmCore::kQueueFile, queue);
  Put(QuilmCore::kOpenResponseFile, answer);
  Put(QuilmCore::kConfigFile, config);
  engine::Files::Delete(QuilmCore::kOfflineFile);
  {
    auto world = std::make_unique<engine::World>();
    QuilmCore* core = engine::GameObject::Create("Quilm")->AddComponent<QuilmCore>();
    world->Step(1.0f);
    core->Init(false, false);
    for (int i = 0; i < 8; ++i) world->Step(1.0f);
    core->FailedRequest(std::string(failed));
    core->OnApplicationFocus(false);
    world->Step(1.0f);
    core->OnApplicationFocus(true);
    core->ProcessQueues(true);
    world->Step(1.0f);
  }
  engine::Dispatcher::Clear();
  engine::Clock::SetCurrent(nullptr);
  return 0;
}
