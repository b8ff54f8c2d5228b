#include "progression/screens/ScreenHooks.h"

#include "progression/screens/加点界面.h"
#include "progression/screens/成就界面.h"
#include "storage/ProgressHooks.h"

// The hooks take the screens' own types, so the restores run the screens' versions.
void ConnectProgressionScreens(加点界面& tree, 成就界面& achievements) { ProgressHooks::Connect(tree, achievements); }
