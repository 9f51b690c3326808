#pragma once

// The whole tool box at once. Prefer the topic headers inside other headers.
#include "foundations/tools/kz_collections.h"
#include "foundations/tools/kz_enums.h"
#include "foundations/tools/kz_numbers.h"
#include "foundations/tools/kz_scene.h"
#include "foundations/tools/kz_texts.h"
