// The check's stop: the one stop type that the check's phases and Solve's engine both poll.
#pragma once

#include "solver/work_stop.h"

namespace qz {

using CheckStop = WorkStop;

}  // namespace qz
