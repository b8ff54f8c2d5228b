// Which element a page animation fades: a graphic, or a whole canvas group.
#pragma once

enum class FadeType : int { Image = 0, CanvasGroup = 1 };
