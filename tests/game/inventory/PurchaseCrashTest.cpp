#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GemManager.h"
#include "game/economy/InventoryDataStore.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace pruxa::test {
namespace {

using Priced = std::vector<std::pair<ItemId, int>>;

// Buys the still locked items of the list one by one: each purchase waits for a byte on `go` and is reported
// once it returned.
[[noreturn]] void BuyAll(const std::function<InventoryManager&()>& start, const std::string& file, const Priced& items,
                         int go, int report) {
  engine::PlayerPrefs::Open(file);
  InventoryManager& inv = start();
  for (size_t i = 0; i < items.size(); ++i) {
    ItemSerializable* item = inv.GetItem(items[i].first);
    if (!item || !item->IsItemLocked()) continue;
    char token = 0;
    if (::read(go, &token, 1) != 1) ::_exit(1);
    if (item->GetCost().TryBuy(false, false) != CostState::COMPLETED) ::_exit(2);
    const int done = static_cast<int>(i);
    if (::write(report, &done, sizeof done) != sizeof done) ::_exit(1);
  }
  ::_exit(0);
}

using PurchaseCrashTest = InventoryTest;

// A child buys items with gems until it is killed at a seeded point; after each kill the gems spent equal
// the prices of the items saved as owned, so no purchase is ever half saved.
TEST_F(PurchaseCrashTest, AKilledPurchaseSavesGemsAndItemTogetherOrNeither) {
  Priced items;
  for (ItemSerializable* item : Start().GetItemList())
    if (item->IsItemLocked() && item->GetCost().IsCostType(CostType::GEM) && item->GetCost().GetGemCost() > 0)
      items.push_back({item->GetItemId(), item->GetCost().GetGemCost()});
  items.resize(std::min<size_t>(items.size(), 60));
  int total = 0;
  for (const auto& [id, price] : items) total += price;
  const int initialGems = total + 1000;

  const std::string file = engine::Files::FullPath("prefs.sqlite");
  engine::PlayerPrefs::Open(file);
  SetGems(initialGems);
  engine::PlayerPrefs::UseMemory();

  // A buyer that failed and exited must fail the test, not end this process.
  struct IgnorePipe {
    void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
    ~IgnorePipe() { std::signal(SIGPIPE, previous); }
  } ignorePipe;
  std::mt19937 rng(20261227);
  size_t owned = 0;
  int kills = 0;
  for (int round = 0; round < 60 && owned < items.size(); ++round) {
    int fds[2], go[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      ::close(go[1]);
      BuyAll([this]() -> InventoryManager& { return Start(); }, file, items, go[0], fds[1]);
    }
    ::close(fds[1]);
    ::close(go[0]);
    // A few whole purchases, then one more that the kill lands in, before or after it.
    const int whole = std::min(static_cast<int>(rng() % 4), static_cast<int>(items.size() - owned) - 1);
    bool reported = true;
    for (int got = 0; got <= whole && reported; ++got) {
      reported = ::write(go[1], "x", 1) == 1;
      if (got == whole) break;
      pollfd p{fds[0], POLLIN, 0};
      int index = -1;
      reported = reported && ::poll(&p, 1, 10000) == 1 && ::read(fds[0], &index, sizeof index) == sizeof index;
    }
    for (int i = 0, n = static_cast<int>(rng() % 3000); i < n; ++i) ::sched_yield();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    ::close(go[1]);
    ASSERT_TRUE(reported) << "the buyer stopped reporting";
    ++kills;

    engine::PlayerPrefs::Open(file);
    ASSERT_FALSE(engine::PlayerPrefs::OnMemory());
    int spentOnOwned = 0;
    owned = 0;
    for (const auto& [id, price] : items) {
      const auto record = InventoryDataStore::ReadItemProgressPref(id);
      if (record && !record->isLocked) {
        spentOnOwned += price;
        ++owned;
      }
    }
    ASSERT_EQ(GemManager::GetGemCount(), initialGems - spentOnOwned) << "round " << round << ", " << owned << " owned";
    engine::PlayerPrefs::UseMemory();
  }
  EXPECT_GT(kills, 1);
  EXPECT_GT(owned, 0u);
}

}  // namespace
}  // namespace pruxa::test
