// One parameter of a web-API request: decoded name and value.
#pragma once

#include "base/core/niz.h"

struct T_HTTPPARAMETER {
  RNizU ime;
  RNizU vrednost;
};
