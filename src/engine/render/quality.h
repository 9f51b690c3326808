#pragma once

#include <vector>

namespace vantor {

class Fields;

// The quality levels that "Engine/Quality" lists, from 0 up, and the one in use.
class Quality {
 public:
  static Quality& Current();

  int Level() const { return _level; }
  // Clamped to the levels there are.
  void SetLevel(int level);

  // For each pixel of the scene; 0 for no multisampling.
  int Samples() const;

  void Describe(Fields& fields);

 private:
  struct Settings {
    void Describe(Fields& fields);

    int samples = 0;
  };

  std::vector<Settings> _levels;
  int _level = 0;
};

}  // namespace vantor
