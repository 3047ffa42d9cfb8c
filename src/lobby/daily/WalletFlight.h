#pragma once

#include "shell/events/RewardType.h"

namespace velmora {

class AbsUICanvas;
class SceneObject;

/// Flies coins or diamonds from `from` to the matching wallet pill of `layer`; other rewards, or a layer without that
/// pill, show nothing.
void FlyToWallet(const AbsUICanvas& layer, RewardType type, const SceneObject& from);

}  // namespace velmora
