#include <cstdio>
#include <cstdlib>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kUsageExit = 2;

}  // namespace

int main(int argumentCount, char** arguments) {
  using namespace vantor;

  if (argumentCount > 1) {
    std::fprintf(stderr, "Unknown option: %s\nUsage: vantor\n", arguments[1]);
    return kUsageExit;
  }

  try {
    Engine engine({});
    Instantiate(Content::LoadTemplate("Scene/FirstLook"));
    engine.Run();
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
