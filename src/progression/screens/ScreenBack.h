// The desktop's Esc on the progression screens: closes what is topmost among them.
#pragma once

class 加点界面;
class 成就界面;

// Closes, in this order, whichever is open: a pop-up of the skill tree (purchase dialog, ad
// prompt), its description box, the skill tree, the achievements. False when none of them is
// open, so the caller's own Esc handling goes on. Either screen may be missing.
bool CloseTopProgressionScreen(加点界面* tree, 成就界面* list);
