/*
 * Takes the process from its arguments to its exit code. Any argument is refused; otherwise the
 * engine is built, then the game, and after the main loop the result of the last saves decides
 * between success and failure. Exceptions are logged and end in a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_installer.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/game_window.h"
#include "engine/platform/platform.h"
#include "engine/platform/process.h"
#include "foundations/localization/language.h"
#include "foundations/localization/localization.h"

namespace {

constexpr int kUsageExit = 2;

// In the player's language, and without the folder, which the log names.
std::string AlreadyRunningMessage(const vantor::EngineOptions& options,
                                  const vantor::FolderInUseError& error) {
  using namespace vantor;
  try {
    // The engine has been unwound by the time this is called, so the content is opened here on its
    // own. If that or the lookup throws, the error's own text is shown instead.
    const Content content(Engine::ContentFolders(options));
    return Localization::ReadText(LanguageExtensions::FromLocale(Platform::UserLocale()),
                                  "start.already_running");
  } catch (const std::exception&) {
    return error.what();
  }
}

}  // namespace

int main(int argumentCount, char** arguments) {
  using namespace vantor;
  Process::OpenClosedStandardStreams();

  if (argumentCount > 1) {
    std::fprintf(stderr, "Unknown option: %s\nUsage: vantor\n", arguments[1]);
    return kUsageExit;
  }

  const EngineOptions options;
  try {
    Engine engine(options);
    // Declared after the engine and therefore destroyed before it, on a return and on an exception
    // alike.
    const AppInstaller game;
    engine.Run();
    if (!game.FinishSaving()) {
      Log::Error("The game ends with progress that could not be saved");
      return EXIT_FAILURE;
    }
  } catch (const FolderInUseError& error) {
    Log::Error(error.what());
    GameWindow::Tell(AlreadyRunningMessage(options, error));
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
  }
}
