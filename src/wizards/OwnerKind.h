#pragma once
// The owner kinds moved to the model; this keeps the include of the callers not yet moved.
#include "model/OwnerKind.h"
