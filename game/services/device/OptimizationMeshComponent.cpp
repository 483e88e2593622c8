/*
 * Swaps meshes on the listed filters and puts the recorded ones back, matching records to filters
 * by index. Filters that no longer exist are skipped in both directions.
 */
#include "game/services/device/OptimizationMeshComponent.h"

namespace pruxa {

void OptimizationMeshComponent::RecordDefaults() {
  recorded_.clear();
  for (const MeshData& data : MeshDataList) {
    engine::MeshFilter* filter = data.Filter.Get();
    // A missing filter records a null mesh, which keeps the two lists aligned.
    recorded_.emplace_back(filter ? filter->SharedMesh() : nullptr);
  }
}

void OptimizationMeshComponent::Optimize() {
  for (const MeshData& data : MeshDataList)
    if (engine::MeshFilter* filter = data.Filter.Get()) filter->SetSharedMesh(data.Mesh);
}

void OptimizationMeshComponent::ResetOptimization() {
  for (size_t i = 0; i < MeshDataList.size() && i < recorded_.size(); ++i)
    if (engine::MeshFilter* filter = MeshDataList[i].Filter.Get()) filter->SetSharedMesh(recorded_[i]);
}

}  // namespace pruxa
