#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Release notes of one version, kept for the team; the game does not read them.
struct Version {
  std::string time;
  std::string versionName;
  std::string branchName;
  int startChangeSet = 0;
  int endChangeSet = 0;
  std::string newFeatures;
  std::string updates;
  std::string bugFix;
  std::string deletedFeatures;
  std::string deletedAB;
  std::string deletedRemotes;
  std::string deletedEvents;
};
ENGINE_JSON(Version, time, versionName, branchName, startChangeSet, endChangeSet, newFeatures, updates, bugFix,
            deletedFeatures, deletedAB, deletedRemotes, deletedEvents)

struct VersionDatabase {
  std::vector<Version> Versions;
};
ENGINE_JSON(VersionDatabase, Versions)

}  // namespace pruxa
