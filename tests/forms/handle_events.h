// Waiting, in a test, for the program under test to have done something.
#pragma once

#include <functional>

#include "forms/application.h"

namespace holovar {

// Handles the application's events until `done` holds; false if it did not in a long while.
bool HandleEventsUntil(forms::Application& application, const std::function<bool()>& done);

}  // namespace holovar
