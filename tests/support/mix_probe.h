#pragma once

#include <vector>

namespace vantor {

class EngineHarness;

// A stretch of what the loopback device mixed.
class MixProbe {
 public:
  // Runs the engine and records what it sounds meanwhile.
  MixProbe(EngineHarness& harness, float seconds);

  // Root mean squares.
  float Left() const;
  float Right() const;
  float Level() const { return (Left() + Right()) / 2; }
  // Of a plain tone.
  float Frequency() const;

 private:
  std::vector<float> _left;
  std::vector<float> _right;
};

// Adds a clip of a sine wave to the harness's content.
void WriteTone(EngineHarness& harness, const char* path, float hertz, float seconds);

}  // namespace vantor
