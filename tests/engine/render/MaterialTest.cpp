/*
 * Pins down who owns a material and when it dies. A renderer slot points at a shared asset until
 * the material is asked for, after which the slot holds a copy that the renderer owns and
 * destroys. Ref handles watch a material without keeping it alive, so the tests take one before a
 * destroy and read it afterwards. Destroy completes at the end of a frame, which is why hw.Step()
 * often stands between the two.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// Each handle may be built from a shared_ptr, which keeps the material alive, or from a plain
// pointer, which does not. The renderer belongs to the new object, so the pointer is valid only
// while that exists.
MeshRenderer* RendererWith(const char* name, std::vector<AssetHandle<Material>> materials) {
  auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
  r->SetSharedMaterials(std::move(materials));
  return r;
}

TEST(Material, SharedMaterialsFollowTheAssetWhileInstancesAreOwnedAndDieWithTheirRenderer) {
  HeadlessWorld hw;
  auto m = std::make_shared<Material>("M");
  auto* r1 = RendererWith("R1", {m});
  auto* r2 = RendererWith("R2", {m});

  Material* copy = r1->GetMaterial();
  ASSERT_NE(copy, m.get());
  EXPECT_EQ(r1->GetMaterial(), copy) << "one copy per renderer, made on first access";
  EXPECT_EQ(copy->Name(), "M (Instance)");
  // The two colours are set after the copy was made, so they must stay apart. The second renderer
  // never asked for a copy and therefore still shows the asset's blue.
  copy->SetColor(Color::Red());
  m->SetColor(Color::Blue());

  EXPECT_EQ(r1->GetMaterial()->GetColor(), Color::Red()) << "the copy no longer follows the asset";
  EXPECT_EQ(r2->SharedMaterial(), m.get());
  EXPECT_EQ(r2->SharedMaterial()->GetColor(), Color::Blue());

  // After the step the plain pointer must not be used any more, so the handle is taken while the
  // copy is still alive.
  Ref<Material> copyRef(copy);
  Destroy(*r1->gameObject());
  hw.Step();
  EXPECT_FALSE(copyRef) << "the renderer's copy is destroyed with it";
  EXPECT_TRUE(Ref<Material>(m.get())) << "the shared asset lives on";
}

TEST(Material, APlainPointerIsHeldWeaklyAndASharedOneKeptAlive) {
  HeadlessWorld hw;
  auto cached = std::make_unique<Material>("Cached");  // as a cache owns it
  auto* r = RendererWith("R", {cached.get(), std::make_shared<Material>("Owned")});
  // Frees the first material while the slot still refers to it. The second has no owner left but
  // its handle, which must be enough to keep it.
  cached.reset();
  EXPECT_EQ(r->SharedMaterial(), nullptr) << "an unloaded asset reads as none, never dangling";
  ASSERT_NE(r->SharedMaterials()[1].Get(), nullptr);
  EXPECT_EQ(r->SharedMaterials()[1].Get()->Name(), "Owned");
}

TEST(Material, ArraySettersCopySoOneSlotCanBeReplacedAndOnlyDroppedCopiesDie) {
  HeadlessWorld hw;
  auto body = std::make_shared<Material>("Body");
  auto skin = std::make_shared<Material>("Skin");
  auto newSkin = std::make_shared<Material>("NewSkin");
  auto* r = RendererWith("R", {body, skin});

  // Reading the array makes a copy for each slot, so both entries are already the renderer's own
  // instances.
  auto list = r->Materials();
  ASSERT_EQ(list.size(), 2u);
  Ref<Material> bodyCopy(list[0].Get()), skinCopy(list[1].Get());
  list[1] = newSkin;
  EXPECT_EQ(r->SharedMaterials()[1].Get()->Name(), "Skin (Instance)") << "the returned array is a copy";

  // Slot 0 comes back holding the renderer's own copy and keeps it. Slot 1 comes back with a
  // different material, so its old copy is destroyed at once, without waiting for a step.
  r->SetMaterials(list);
  EXPECT_EQ(r->SharedMaterials()[1].Get(), newSkin.get());
  EXPECT_TRUE(r->HasInstance(0));
  EXPECT_FALSE(r->HasInstance(1));
  EXPECT_TRUE(bodyCopy) << "a kept copy stays the renderer's";
  EXPECT_FALSE(skinCopy) << "a replaced copy is destroyed";

  // Setting a shared material drops the copy in slot 0 even though it was kept before, and the
  // next GetMaterial starts again from the new asset.
  r->SetSharedMaterial(skin);
  EXPECT_FALSE(bodyCopy);
  EXPECT_EQ(r->GetMaterial()->Name(), "Skin (Instance)");
}

TEST(Material, DestroyedMaterialsReadEmptyAtTheFrameEndOrAtOnce) {
  HeadlessWorld hw;
  auto a = std::make_shared<Material>("A");
  auto b = std::make_shared<Material>("B");
  Ref<Material> ra(a.get()), rb(b.get());

  // The shared_ptr keeps the object's memory in both cases, so the pending flag can still be read.
  // What changes is whether the handles see it.
  Destroy(*a);
  EXPECT_TRUE(a->IsPendingDestroy());
  EXPECT_TRUE(ra) << "handles stay valid until the frame ends";
  DestroyImmediate(*b);
  EXPECT_FALSE(rb);
  hw.Step();
  EXPECT_FALSE(ra);

  auto c = std::make_shared<Material>("C");
  Ref<Material> rc(c.get());
  Destroy(*c);
  // The material is still waiting to be destroyed when its memory goes, so the step has to cope
  // with an entry that no longer exists.
  c.reset();  // freed by its last owner before teardown
  hw.Step();
  EXPECT_FALSE(rc);
}

TEST(Material, PropertiesByNameOrIdAndWhichOnesExist) {
  HeadlessWorld hw;
  Material m("Obstacle");
  const int scale = Shader::PropertyToID("_Scale");
  EXPECT_EQ(Shader::PropertyToID("_Scale"), scale);
  EXPECT_NE(Shader::PropertyToID("_Other"), scale);
  EXPECT_EQ(Shader::PropertyName(scale), "_Scale");

  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  // Asking for an id registers the name but gives no material that property. Until it is set, a
  // float reads as 0.
  EXPECT_FALSE(m.HasProperty(scale));
  EXPECT_EQ(m.GetColor(), Color::White());
  EXPECT_EQ(m.GetFloat(scale), 0.0f);

  // Set by name and read by id: both lead to the same property, and setting it is what makes it
  // exist on this material.
  m.SetFloat("_Scale", 0.5f);
  EXPECT_TRUE(m.HasProperty(scale));
  EXPECT_EQ(m.GetFloat(scale), 0.5f);
  m.SetColor(Material::ColorId(), Color(1, 1, 1, 0.5f));
  EXPECT_TRUE(m.IsTransparent());
  // Back to full opacity first, so that the next check depends on the render queue alone. Either a
  // see-through colour or the queue is enough.
  m.SetColor(Color::White());
  EXPECT_FALSE(m.IsTransparent());
  m.SetRenderQueue(Material::kTransparentQueue);
  EXPECT_TRUE(m.IsTransparent());

  auto tex = std::make_shared<Texture2D>(4, 4);
  m.SetMainTexture(tex);
  EXPECT_EQ(m.GetTexture("_MainTex"), tex.get());

  // Copying by hand keeps the plain name, unlike the renderer's copies, but gives a new id. The
  // texture is shared, not duplicated, as the equal pointers show.
  Material copy(m);
  EXPECT_NE(copy.Id(), m.Id());
  EXPECT_EQ(copy.Name(), "Obstacle");
  EXPECT_EQ(copy.GetFloat(scale), 0.5f);
  EXPECT_EQ(copy.MainTexture(), tex.get());
}

TEST(Material, AClonedRendererSharesTheMaterialsButMakesItsOwnCopy) {
  HeadlessWorld hw;
  auto m = std::make_shared<Material>("M");
  auto* r = RendererWith("R", {m});
  Material* original = r->GetMaterial();

  GameObject* clone = Instantiate(*r->gameObject());
  auto* cr = clone->GetComponent<MeshRenderer>();
  ASSERT_NE(cr, nullptr);
  // The clone's slot points at the first renderer's copy without owning it, so HasInstance is
  // false. Asking for the material then makes a copy of that copy.
  EXPECT_EQ(cr->SharedMaterial(), original);
  EXPECT_FALSE(cr->HasInstance(0));
  EXPECT_NE(cr->GetMaterial(), original);

  Ref<Material> ref(original);
  Destroy(*clone);
  hw.Step();
  EXPECT_TRUE(ref) << "the clone destroys only its own copy";
}

}  // namespace
