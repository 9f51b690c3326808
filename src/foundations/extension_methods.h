#pragma once

// Every general helper at once. Prefer the topic headers inside other headers.
#include "foundations/extensions/collections.h"
#include "foundations/extensions/date_time_extensions.h"
#include "foundations/extensions/mesh_extensions.h"
#include "foundations/extensions/number_text.h"
#include "foundations/extensions/random_draws.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/time_text.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/localization/translate.h"
