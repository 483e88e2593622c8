/*
 * Checks the lookup between layer names and indices, and the bit masks built from names. The name
 * table is static and shared by all tests in the process, so the fixture resets it after each one.
 */
#include "engine/math/LayerMask.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

class LayerMaskTest : public ::testing::Test {
 protected:
  // Runs even when a test fails, so names such as Thrown cannot leak into the next test.
  void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, BuiltInNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers do not match an empty name
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // Lookups outside 0 to 31 give an empty name, the same answer as for an unnamed layer.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  // The unknown name adds no bit, leaving 1 + 16 = 17.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}), (1 << 0) | (1 << 4));
}

TEST_F(LayerMaskTest, NamedLayersIncludingTheSignBit) {
  LayerMask::SetLayerName(8, "Thrown");
  LayerMask::SetLayerName(31, "Top");
  EXPECT_EQ(LayerMask::NameToLayer("Thrown"), 8);
  const LayerMask mask = LayerMask::GetMask({"Thrown", "Top"});
  EXPECT_TRUE(mask.Contains(8));
  EXPECT_TRUE(mask.Contains(31));
  EXPECT_FALSE(mask.Contains(0));
  EXPECT_FALSE(mask.Contains(32));
  // Compared as unsigned because bit 31 is the sign bit of a 32-bit int.
  EXPECT_EQ(static_cast<unsigned>(mask.value), (1u << 8) | (1u << 31));
  // Unlike the lookups, naming a layer out of range throws.
  EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Thrown"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

}  // namespace
}  // namespace engine
