#include "ui/main/floating_point_control.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace z9k {

bool ensureFloatingPointControl() {
#if defined(__x86_64__) || defined(__i386__)
  // Linux starts the x87 unit this way already; curves rely on silent inf/NaN.
  constexpr fpu_control_t kWanted = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                                    _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  constexpr fpu_control_t kRelevant = _FPU_EXTENDED | _FPU_RC_ZERO | 0x3F;
  fpu_control_t cw;
  _FPU_GETCW(cw);
  if ((cw & kRelevant) == kWanted) return false;
  cw = (cw & ~kRelevant) | kWanted;
  _FPU_SETCW(cw);
  return true;
#else
  return false;
#endif
}

}  // namespace z9k
