// Roots of the class trees: RElement carries the virtual destructor so that
// any object can be deleted through a root pointer; RIzpElement is the
// interface of objects that can flush buffered data.
#pragma once

#include "base/core/koda.h"

class RElement {
 public:
  virtual ~RElement() = default;
};

class RIzpElement : public virtual RElement {
 public:
  // Flushes buffered data to the device: 0 or a negative code.
  virtual T_KODA Izplakni() = 0;
};

// Destruction of an object whose only destruction work is its RElement part.
inline void UniciElement(RElement* element) { delete element; }
