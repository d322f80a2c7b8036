#pragma once

#include "platform/core/Component.h"

// The quit-confirmation popup. Filled in as the popups are built.
class GonggongTanchuang : public platform::Component {};
