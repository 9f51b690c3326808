#include <cstdio>
#include <cstdlib>

#include "app/app_installer.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/game_window.h"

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
    const AppInstaller game;
    engine.Run();
    if (!game.FinishSaving()) {
      Log::Error("The game ends with progress that could not be saved");
      return EXIT_FAILURE;
    }
  } catch (const FolderInUseError& error) {
    Log::Error(error.what());
    GameWindow::Tell(error.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
