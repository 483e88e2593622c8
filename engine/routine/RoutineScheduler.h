#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class World;

struct RoutineState {
  Routine::Handle handle;
  World* world = nullptr;
  Component* owner = nullptr;  // valid while running: a routine stops before its host goes away
  bool running = true;
  bool executing = false;
  bool stopRequested = false;
  WaitSpec wait;
  double waitStart = 0;
  int64_t waitFrame = 0;
  uint64_t waitEpoch = 0;
  std::vector<std::shared_ptr<RoutineState>> waiters;
};

// Resumes the routines of one World in start order, in their phases.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, Component* owner);
  void StopOwnedBy(const Component& owner);
  void StopAll();

  void RunNormal();      // the routine phase after Update
  void RunFixedStep();   // after each fixed step's physics callbacks
  void RunEndOfFrame();  // after render
  size_t RunningCount() const;

  // Internal.
  void Arm(RoutineState& s, WaitSpec spec);
  void Stop(RoutineState& s);

 private:
  void Resume(const std::shared_ptr<RoutineState>& s);
  void Finish(const std::shared_ptr<RoutineState>& s);
  bool Ready(const RoutineState& s) const;
  void RunPass(bool (*accept)(WaitKind));
  void Compact();

  World& world_;
  std::vector<std::shared_ptr<RoutineState>> list_;
  uint64_t epoch_ = 1;
  bool dirty_ = false;
};

}  // namespace engine
