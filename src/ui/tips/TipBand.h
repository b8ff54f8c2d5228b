// TipBand: where a screen wants its rising tips. A screen whose buttons would lie under the tip
// layer's default place carries one on its root; while that screen is enabled the queue shows new
// tips with their base at the band's height. The band enabled last wins; with none enabled the
// tips use the layer's default place.
#pragma once

#include "engine/core/component.h"

class TipBand : public engine::Component {
 public:
  // Canvas y, from the bottom of the screen, where a new tip's centre appears; it then rises 100
  // units and older tips stack above it, so keep about four tip heights above it free of the
  // controls the player needs next.
  float baseY = 700;
  // How far above baseY the stack may reach (a tip's top edge, once risen); an older tip that
  // would pass it makes way for the newer ones. 0: as high as they stack. A band with room is a
  // panel's: the tips shown under it leave when the panel closes.
  float room = 0;

  // The band enabled last that is still enabled; nullptr when none is.
  static const TipBand* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
