#pragma once

namespace pruxa {

class Interactor;

// Told when the character's sensor enters this object's trigger while a level is being played.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual void OnInteracted(Interactor& interactor) = 0;
};

// Told when the character's sensor leaves this object's trigger while a level is being played.
class IInteractionEndHandler {
 public:
  virtual ~IInteractionEndHandler() = default;
  virtual void OnInteractionEnd(Interactor& interactor) = 0;
};

}  // namespace pruxa
