#include "platform/ClockText.h"

#include <cstdio>

#include "platform/Platform.h"

namespace nagitama {

std::string FormatTimeOfDay(int secondsSinceMidnight) {
  const int s = ((secondsSinceMidnight % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::optional<int> ParseTimeOfDay(const std::string& text) {
  int h = 0, m = 0, s = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3) return std::nullopt;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

std::string FormatDate(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", year % 100, month, day);
  return text;
}

int Platform::SecondsBetween(const std::string& earlier, const std::string& later) const {
  // A stamp that is not a time of day (only the placeholder before the first
  // stamp could be) counts as midnight, as an unreadable time would.
  return ParseTimeOfDay(later).value_or(0) - ParseTimeOfDay(earlier).value_or(0);
}

}  // namespace nagitama
