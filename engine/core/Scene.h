#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its name, build index and root objects in order.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  // Roots not pending destruction, in order.
  std::vector<GameObject*> RootObjects() const;
  const std::vector<GameObject*>& Roots() const { return roots_; }  // pending ones included

 private:
  friend class World;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
