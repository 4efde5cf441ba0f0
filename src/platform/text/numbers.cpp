#include "platform/text/numbers.h"

#include <fmt/format.h>

#include "platform/system/application.h"

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

struct SeparatorRow {
  std::string_view locale;
  std::string_view separator;
};

// The first row whose locale the system's starts with, as a whole language or region, gives the separator; a region
// comes before its language. Languages not listed group with a comma.
constexpr SeparatorRow kSeparators[] = {
    {"de_CH", "\u2019"},   {"pt_PT", kNoBreakSpace},
    {"de", "."},           {"es", "."},
    {"it", "."},           {"pt", "."},
    {"id", "."},           {"vi", "."},
    {"fr", kNoBreakSpace}, {"ru", kNoBreakSpace},
};

std::string_view SeparatorOf(std::string_view locale) {
  for (const auto& [start, separator] : kSeparators) {
    if (Application::LocaleIs(locale, start)) return separator;
  }
  return ",";
}

}  // namespace

std::string GroupThousands(int value) { return GroupThousands(value, Application::SystemLocale()); }

std::string GroupThousands(int value, std::string_view locale) {
  const std::string digits = fmt::format("{}", value < 0 ? 0U - value : 0U + value);
  const std::string_view separator = SeparatorOf(locale);
  std::string grouped = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}
