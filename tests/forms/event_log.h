// What the program under test did, in order: captions set, boxes shown, the window destroyed.
#pragma once

#include <string>
#include <vector>

namespace holovar {

using EventLog = std::vector<std::string>;

}  // namespace holovar
