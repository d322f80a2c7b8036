#include "levels/Tixian.h"

#include <nlohmann/json.hpp>

#include "levels/Jifen.h"
#include "levels/UIPayout.h"
#include "presentation/AtRest.h"
#include "presentation/ButtonSound.h"

bool Tixian::Usable() const {
  // Asked by whatever draws or looks at the control, so a missing panel makes it unusable rather
  // than an error each time.
  return jifen && payout && usedInLevel != jifen->HurdleIndex && payout->height > 0 && AtRest();
}

void Tixian::OnClickTixian() {
  usedInLevel = jifen->HurdleIndex;
  payout->SwitchSettle();
  PlayButtonClick();
}

void Tixian::Describe(nlohmann::json& fields) const {
  fields["usedInLevel"] = usedInLevel;
}
