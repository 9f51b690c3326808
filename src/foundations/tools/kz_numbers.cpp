#include "foundations/tools/kz_numbers.h"

#include "foundations/extensions/date_time_extensions.h"

namespace vantor::KzToolBox {

Color GetColor(uint32_t color) {
  const auto channel = [color](int byte) {
    return static_cast<float>(color >> 8 * byte & 0xFF) / 255;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

int32_t Value10Degree(float value) {
  int32_t degree = 0;
  for (; value > 10 && std::isfinite(value); value /= 10) ++degree;
  return degree;
}

double GetUnixEpoch(const DateTime& dateTime, DateKind kind) {
  const double offset = kind == DateKind::Local ? DateTimeExtensions::UtcOffset() : 0;
  return DateTimeExtensions::GetTimestamp(dateTime) - offset;
}

double GetUnixEpochDif(const DateTime& dateTime1, const DateTime& dateTime2) {
  return GetUnixEpoch(dateTime2) - GetUnixEpoch(dateTime1);
}

}  // namespace vantor::KzToolBox
