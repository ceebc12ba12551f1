// Everything a program written for the desk16 window system includes.
#pragma once

#include "platform/api/controls.h"
#include "platform/api/dialog.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/keys.h"
#include "platform/api/menu.h"
#include "platform/api/messages.h"
#include "platform/api/resource.h"
#include "platform/api/types.h"
#include "platform/api/user.h"
