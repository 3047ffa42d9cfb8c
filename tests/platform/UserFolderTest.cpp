/*
 * Opens UserFolder and DesktopDevice on temporary folders to check that one folder serves one
 * owner at a time and keeps one device id.
 */
#include "platform/desktop/UserFolder.h"

#include <gmock/gmock.h>

#include "platform/desktop/DesktopDevice.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

TEST(UserFolder, ServesOneCopyOfTheGameAtATime) {
    const TempFolder temp;
    const auto open = [&] { return std::make_unique<UserFolder>(temp.Path() / "new folder"); };
    auto first = open();
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    // The claim on the folder lasts as long as its object, so it has to go before the next can
    // open.
    first.reset();
    EXPECT_NO_THROW(open());
}

TEST(UserFolder, HasADeviceIdOfItsOwn) {
    const TempFolder one, other;
    const std::string id = DesktopDevice(one.Path()).UniqueId();
    EXPECT_EQ(DesktopDevice(one.Path()).UniqueId(), id);
    EXPECT_NE(DesktopDevice(other.Path()).UniqueId(), id);
}

}  // namespace
}  // namespace velmora
