/*
 * Turns a body id into a dressed character: the record from the mesh manager supplies the mesh and
 * materials, the gender, the default hair and an animator controller. Without a record the call
 * ends before anything changes. The linked parts are optional and skipped when absent, and without
 * an animator the work stops after the hair.
 */
#include "game/shop/wardrobe/ShopBodyExtension.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"
#include "game/shop/wardrobe/ShopHairExtension.h"

namespace pruxa {

namespace {
// If the load gives no controller the old one stays, and one that is already set is not set again;
// the rebind and the evaluation at time zero run in either case.
void TakeController(engine::Animator& animator, const std::string& path) {
  std::shared_ptr<const engine::AnimatorController> controller = engine::AnimatorController::Load(path);
  if (controller && controller != animator.Controller()) animator.SetController(std::move(controller));
  animator.Rebind();
  animator.Evaluate(0);
}
}  // namespace

void ShopBodyExtension::Awake() { renderer_ = GetComponent<engine::SkinnedMeshRenderer>(); }

void ShopBodyExtension::CheckItemId(pruxa::ItemId bodyId) {
  ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
  std::shared_ptr<BodyMeshData> record = meshes ? meshes->GetBodyMeshData(bodyId) : nullptr;
  if (!record) {
    engine::Log::Warning(engine::Format("Body {0} has no record; she keeps her look", static_cast<int>(bodyId)));
    return;
  }
  ItemId = bodyId;
  if (engine::SkinnedMeshRenderer* r = renderer_.Get()) {
    r->SetSharedMesh(record->TargetMesh.Get());
    std::vector<engine::AssetHandle<engine::Material>> materials;
    for (const auto& m : record->MeshMaterials) materials.emplace_back(m.Get());
    r->SetSharedMaterials(std::move(materials));
  }
  if (pruxa::CharacterStateController* states = CharacterStateController.Get()) states->SetGender(record->IsMale);
  // While the hair part has no body id, the first call just stores the style, and the second
  // brings the body it was waiting for.
  if (ShopHairExtension* hair = HairExtension.Get()) {
    hair->CheckItemId(record->DefaultHair);
    hair->OnUpdateBody(record->ItemId);
  }
  engine::Animator* animator = CharacterAnimator.Get();
  if (!animator) return;
  if (ShowRoomAnimationManager* showroom = AnimationManager.Get()) {
    TakeController(*animator, record->ShowRoomAnimator);
    showroom->HandOpening = record->HandOpening;
    showroom->SetHandOpening();
  } else {
    TakeController(*animator, record->InGameAnimator);
    animator->SetFloat("HandOpening", record->HandOpening);
  }
}

}  // namespace pruxa
