// kernel services.
#pragma once

#include "platform/api/types.h"
