#pragma once
#include <string>

#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Build settings kept beside the project for the build tools; the game does not read them.
struct VurnProjectConfig {
  std::string CompanyName = "dravo";
  std::string ProjectName;
  std::string AndroidBuildTargetName = "android";
  std::string IosBuildTargetName = "ios";
  std::string ProjectVersion = "0.0.1";
  int IosBuildNumberOffset = 0;
  int AndroidBuildNumberOffset = 0;
};
ENGINE_JSON(VurnProjectConfig, CompanyName, ProjectName, AndroidBuildTargetName, IosBuildTargetName, ProjectVersion,
            IosBuildNumberOffset, AndroidBuildNumberOffset)

}  // namespace pruxa
