/*
 * Adds the test video and the test store sheet as component types to the registry that the caller
 * passes in.
 */
#include "platform/desktop/DesktopComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/desktop/TestStoreSheet.h"
#include "platform/desktop/TestVideo.h"

namespace velmora {

void RegisterDesktopComponents(ComponentTypes& types) {
    types.Add<TestVideo, TestStoreSheet>();
}

}  // namespace velmora
