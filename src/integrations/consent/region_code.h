#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace vantor {

class ConsentLookup;

// The device's country as two lower-case letters, from a geo-IP service.
namespace RegionCode {

// Asks at most once a day. After a failure it gives the last known code, which may be empty.
Task<std::string> Get();
// Asks now.
Task<std::string> GetInternal();
void ClearCache();

bool IsValid(std::string_view code);

// A reply as one short line for the log.
std::string Preview(std::string_view text);
void LogGeoIpFailure(std::string_view reason, const ConsentLookup& lookup);

}  // namespace RegionCode

}  // namespace vantor
