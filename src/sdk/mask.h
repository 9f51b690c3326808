#pragma once

#include <string>
#include <string_view>

namespace vantor {

// What a log or a record shows of an identifier, a key or a token: only whether there is one.
inline std::string Mask(std::string_view secret) { return secret.empty() ? "" : "***"; }

}  // namespace vantor
