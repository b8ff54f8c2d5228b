// Connects the live progression screens to the data loading: the loading's restores then run the
// screens' versions (which also bring what is on show up to date) and the rules' counters reach
// the achievements screen, which hands what they reach to the banner.
#pragma once

class 加点界面;
class 成就界面;

// Call once both screens exist (before the data loading); call ProgressHooks::Reset() before
// either goes away.
void ConnectProgressionScreens(加点界面& tree, 成就界面& achievements);
