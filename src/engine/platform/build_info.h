#pragma once

// What the build was configured with. Only one small file sees these options, so that switching
// them recompiles next to nothing.
namespace vantor::BuildInfo {

const char* Version();
bool HasCheats();

}  // namespace vantor::BuildInfo
