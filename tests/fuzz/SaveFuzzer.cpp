// Each record of the save, read from whatever bytes the store might hold.
#include "data/save/UserData.h"
#include "engine/assets/ContentNode.h"
#include "engine/assets/Read.h"
#include "fuzz/FuzzInput.h"

namespace velmora {
namespace {

/// As the start does: a record that cannot be read is a content error, and the save falls back to the copy before.
template <class T>
void ReadRecord(std::string_view text) {
    try {
        (void)ParseJson<T>("the save", text);
    } catch (const ContentError&) {
    }
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string_view text = AsText(data, size);
    ReadRecord<Hash>(text);
    ReadRecord<UserInfo>(text);
    ReadRecord<UserAsset>(text);
    ReadRecord<Progress>(text);
    ReadRecord<TempData>(text);
    return 0;
}
