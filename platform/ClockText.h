// The text forms of the clock: a time of day as "HH:MM:SS" and a date as
// "YY/MM/DD", like the dates the halls show.
#pragma once

#include <optional>
#include <string>

namespace nagitama {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::string FormatTimeOfDay(int secondsSinceMidnight);
std::optional<int> ParseTimeOfDay(const std::string& text);
std::string FormatDate(int year, int month, int day);

}  // namespace nagitama
