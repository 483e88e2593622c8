#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The key wallet: three saved keys open a chest. Keys caught in a level are committed when it is completed and
// dropped when it starts or fails.
class KeyManager : public engine::Component {
  ENGINE_TYPE(KeyManager)
 public:
  static constexpr const char* KeyPrefName = "Key";
  static constexpr int KeyChestOpenNumber = 3;
  static inline engine::Ref<KeyManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnKeyCollected();
  int GetKeyAmount() const { return collectedKeyCount_ + inLevelKeyCount_; }
  int GetSavedKeyAmount() const { return collectedKeyCount_; }
  static int GetMaxKeyAmount() { return KeyChestOpenNumber; }
  // Whether enough keys are saved to open a chest; asks without consuming them.
  bool HasChestKeys() const { return collectedKeyCount_ >= KeyChestOpenNumber; }
  // With enough keys saved, consumes them (saved as 0) and answers true.
  bool IsCompleted();
  void SetKeyAmount(int amount);
  void SetKeyExistence(bool exists) { keyExists_ = exists; }
  bool KeyExists() const { return keyExists_; }

  void InitializeKeys() { inLevelKeyCount_ = 0; }
  void ResetLevelKeyAmount() { inLevelKeyCount_ = 0; }
  void SaveKeyAmount();

 private:
  int collectedKeyCount_ = 0;
  int inLevelKeyCount_ = 0;
  bool keyExists_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
