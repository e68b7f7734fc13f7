// Walking the top-level members of a bracketed clause text.
#include "engine/parser/ocena_stavka.h"
#include "engine/records/vozlisca.h"

namespace ocena_stavka {

bool RClani::Naslednji(RClen* c) {
  if (t_ == nullptr || p_ >= n_ || t_[p_] != '(') return false;
  int32_t d = VrniDolzinoVozlisca(t_ + p_, 0);
  // An unclosed node runs to the text's end, never past it.
  if (d <= 0 || d > n_ - p_) d = n_ - p_;
  c->t = t_ + p_;
  c->n = d;
  c->od = p_;
  p_ += d;
  c->zVejico = p_ < n_ && t_[p_] == ',';
  if (c->zVejico) ++p_;
  return true;
}

}  // namespace ocena_stavka
