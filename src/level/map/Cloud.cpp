#include "level/map/Cloud.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace velmora {
namespace {

/// Decoration draws from its own numbers, so that play stays the same. They start afresh with the application, so a
/// game started again in one process shows its clouds where the first did.
struct SkyNumbers {
    Random sky{0x5c10d};
};

Random& Sky() {
    return AppState<SkyNumbers>().sky;
}

}  // namespace

void Cloud::Init() {
    position = Object().WorldPosition();
    position.x = Sky().Range(minOffsetX, maxOffsetX);
}

void Cloud::UpdateMoving(float offsetX) {
    position.x += offsetX / cloudSize;
    Object().SetWorldPosition(position);
    CheckIfTouchThreshold();
}

void Cloud::CheckIfTouchThreshold() {
    if (position.x > maxOffsetX) {
        position.x = minOffsetX;
    } else if (position.x < minOffsetX) {
        position.x = maxOffsetX;
    }
}

void CloudManager::OnStart() {
    for (Cloud* cloud : _cloudManagers) cloud->Init();
}

void CloudManager::OnFrame() {
    for (Cloud* cloud : _cloudManagers) cloud->UpdateMoving(cloudMoveSpeed);
}

}  // namespace velmora
