// The desktop's Esc on the progression screens: closes what is topmost among them.
#pragma once

// Closes, in this order, whichever is open: a pop-up of the skill tree (purchase dialog, ad
// prompt), its description box, the skill tree, the achievements. False when none of them is
// open, so the caller's own Esc handling goes on.
bool CloseTopProgressionScreen();
