// The remote values, read from whatever a server or the user folder hands over.
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "platform/desktop/DesktopRemoteConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    try {
        (void)DesktopRemoteConfig::Parse(AsText(data, size));
    } catch (const std::exception&) {
        // As a fetch does: faulty values are no values.
    }
    return 0;
}
