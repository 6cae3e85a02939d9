/*
 * Tests the setting readers and writers against an in-memory store whose keys map can be inspected
 * directly and whose unavailable flag makes every access fail. Readers given a default write it
 * back when the key is missing or its integer is unreadable, while ReadSettingString only reads.
 */
#include <gtest/gtest.h>

#include "core/common/SettingsStore.h"

namespace dorove {

TEST(SettingsStore, ReadersWithDefaultWriteTheDefaultOnce) {
  InMemorySettingsStore s;
  EXPECT_EQ(ReadSettingIntegerDefault(s, "Settings", "MainTop", 40), 40);
  // The default is stored as decimal text, so the next read finds "40" instead of falling back
  // again.
  EXPECT_EQ(s.keys["Settings"]["MainTop"], "40");
  WriteSettingInteger(s, "Settings", "MainTop", 7);
  EXPECT_EQ(ReadSettingIntegerDefault(s, "Settings", "MainTop", 40), 7);
  // An unreadable stored integer falls back to the default, which is written.
  s.keys["Settings"]["MainLeft"] = "x1";
  EXPECT_EQ(ReadSettingIntegerDefault(s, "Settings", "MainLeft", 3), 3);
  EXPECT_EQ(s.keys["Settings"]["MainLeft"], "3");
  // With no default argument the string reader returns an empty string and still creates the key.
  EXPECT_EQ(ReadSettingStringDefault(s, "MRU Files", "File1"), "");
  EXPECT_TRUE(s.keys["MRU Files"].count("File1"));
}

TEST(SettingsStore, ReadSettingStringOnlyOpensAndReportsFailure) {
  InMemorySettingsStore s;
  EXPECT_EQ(ReadSettingString(s, "Settings", "ControlTestValues"), "");
  EXPECT_FALSE(s.keys.count("Settings"));
  EXPECT_TRUE(WriteSettingString(s, "Settings", "ControlTestValues", "abc"));
  EXPECT_EQ(ReadSettingString(s, "Settings", "ControlTestValues"), "abc");
  EXPECT_EQ(ReadSettingStringDefault(s, "Settings", "ControlTestValues"), "abc");
  // Once unavailable, the string reader with a default returns nullopt, writes return false, and
  // the integer and date readers return the default they were given.
  s.unavailable = true;
  EXPECT_EQ(ReadSettingStringDefault(s, "Settings", "ControlTestValues", "x"), std::nullopt);
  EXPECT_FALSE(WriteSettingInteger(s, "Settings", "MainTop", 5));
  EXPECT_EQ(ReadSettingIntegerDefault(s, "Settings", "MainTop", 5), 5);
  EXPECT_DOUBLE_EQ(ReadSettingDateDefault(s, "Settings", "When", 2.5), 2.5);
}

}  // namespace dorove
