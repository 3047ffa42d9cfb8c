// The special guest's sheet, read from whatever the spreadsheet's address answers.
#include "fuzz/FuzzInput.h"
#include "level/guests/SpecialGuestData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmora::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    SpecialGuestData targets{.arrayCoinPerLevel = {120, 140}};
    const std::vector<int> before = targets.arrayCoinPerLevel;
    // A faulty sheet leaves the targets as they were.
    if (!targets.ReadSheet(AsText(data, size)) && targets.arrayCoinPerLevel != before) __builtin_trap();
    return 0;
}
