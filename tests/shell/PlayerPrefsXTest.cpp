/*
 * Checks truth values and dates kept on top of plain integer and string preferences, writing some
 * entries through the typed calls and others raw beneath them.
 */
#include "shell/preferences/PlayerPrefsX.h"

#include "shell/preferences/PlayerPrefs.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

using PlayerPrefsXTest = PlatformTest;

TEST_F(PlayerPrefsXTest, OnlyOneIsTrueAndOnlyAMissingKeyTakesTheDefault) {
    PlayerPrefsX::SetBool("on", true);
    PlayerPrefs::SetInt("two", 2);
    EXPECT_TRUE(PlayerPrefsX::GetBool("on"));
    // The key exists, so the default of true has no say.
    EXPECT_FALSE(PlayerPrefsX::GetBool("two", true));
    EXPECT_FALSE(PlayerPrefsX::GetBool("missing"));
    EXPECT_TRUE(PlayerPrefsX::GetBool("missing", true));
}

TEST_F(PlayerPrefsXTest, ADateComesBackToTheTickAndAnythingElseReadsAsNow) {
    // One extra tick shows up a format that rounds.
    const DateTime date = DateTime(2026, 7, 1, 12) + TimeSpan(1);
    PlayerPrefsX::SetDateTime("date", date);
    PlayerPrefs::SetString("words", "tomorrow");
    PlayerPrefs::SetString("beyond", std::to_string(INT64_MAX));
    // Moves now away from the time of writing.
    Restart(TimeSpan::FromHours(1));

    EXPECT_EQ(PlayerPrefsX::GetDateTime("date"), date);
    for (const char* key : {"missing", "words", "beyond"})
        EXPECT_EQ(PlayerPrefsX::GetDateTime(key), clock->Now()) << key;
}

}  // namespace
}  // namespace velmora
