#include "engine/engine.h"

int main() {
  vantor::Engine engine({});
  engine.Run();
}
