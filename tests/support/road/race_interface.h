#pragma once

namespace vantor {

class DataService;

// Lays the race's display and the banner over the picture, as a run shows them, for a sight to read
// what they cover. The road's harness has no screens of its own.
void ShowRaceInterface(const DataService& data);

}  // namespace vantor
